// "Quolvaneを終わる(X)": ends the program at once; nothing is asked or saved.
#include <cstdlib>

#include "ui/procs.h"
#include "platform/wsbase.h"

void isexit(WSCbase*) { std::exit(0); }

namespace {
const WSCfunctionRegister op("isexit", isexit);
}  // namespace
