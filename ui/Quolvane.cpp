// Start-up: the font and cursor tables, and the static objects that prepare
// the toolkit and queue the window builders before the process entry runs.
#include "calc/newwin001.h"
#include "platform/wsapp.h"
#include "ui/newwin000.h"

namespace {

// LOGFONT field order: height, width, escapement, orientation, weight, italic,
// underline, strike-out, character set, output precision, clip precision,
// quality, pitch and family, face. The face name is UTF-8.
const char* fon[] = {
    "13,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "15,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "17,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "19,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "22,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "24,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "26,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    "34,0,0,0,400,0,0,0,128,3,2,1,1,\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF",
    nullptr,
};

const char* mou[] = {
    "0   IDC_ARROW",
    nullptr,
};

void _font_init_() { WSGFloadFontData(fon); }
void _mouse_init_() { WSGFloadMouseCursorData(mou); }

struct AppClass {
    AppClass() {
        WSGFdeviceInitialize();
        WSGIappDev()->setInitHandler(_font_init_);
        WSGIappDev()->setInitHandler(_mouse_init_);
        WSGIappLocaleSet()->setDefaultEncoding(21);  // Shift-JIS
        WSGIappDev()->setInstanceName("Quolvane");
    }
};

struct Initialize0 {
    Initialize0() { WSGIappDev()->setInitHandler([] { _create_win_newwin000(); }); }
};

struct Initialize1 {
    Initialize1() { WSGIappDev()->setInitHandler([] { _create_win_newwin001(); }); }
};

// Constructed in this order: device and tables, then the two builders.
AppClass _execute_app_class_;
Initialize0 _execute_initialize_0;
Initialize1 _execute_initialize_1;

}  // namespace
