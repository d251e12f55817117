// "バージョン(V)": the product name and version, placed by full-width blanks
// since the box aligns nothing itself.
#include "ui/help.h"
#include "ui/procs.h"
#include "platform/wsbase.h"

void ver(WSCbase*) {
    // Ten full-width blanks, the name, two more; an empty line; fourteen, the
    // version, ten.
    ShowHelp(HelpBox::Captioned,
             "　　　　　　　　　　Quolvane　　\n"
             "\n"
             "　　　　　　　　　　　　　　ver.1.02　　　　　　　　　　",
             "バージョン情報");
}

namespace {
const WSCfunctionRegister op("ver", ver);
}  // namespace
