// Key "Copy": the whole result onto the clipboard, whatever is selected, for
// pasting into the main window's fields.
#include "calc/calcprocs.h"
#include "calc/newwin001.h"
#include "platform/wsapp.h"

void cacopy(WSCbase*) {
    const WSCvariant result = newvifi_064->getProperty("labelString");
    WSGIappKeyboard()->setSelectedString(result.toString(), -2);
}

namespace {
const WSCfunctionRegister op("cacopy", cacopy);
}
