// Widgets of the calculator window, reachable by their instance names.
#pragma once

#include "platform/wswidgets.h"

// Null until _create_win_newwin001 builds the window; runcal and the other procedures dereference
// it, so the window must be built before any of them runs.
extern WSCmainWindow* newwin001;
// The expression field; out47 copies its highlighted text onto the clipboard.
extern WSCvifield* newvifi_047;
extern WSCvbtn* newvbtn_048;
extern WSCvbtn* newvbtn_049;
extern WSCvbtn* newvbtn_050;
extern WSCvbtn* newvbtn_051;
extern WSCvbtn* newvbtn_052;
extern WSCvbtn* newvbtn_054;
extern WSCvbtn* newvbtn_055;
extern WSCvbtn* newvbtn_056;
extern WSCvbtn* newvbtn_057;
extern WSCvbtn* newvbtn_058;
extern WSCvbtn* newvbtn_059;
extern WSCvbtn* newvbtn_060;
extern WSCvbtn* newvbtn_061;
extern WSCvbtn* newvbtn_062;
extern WSCvbtn* newvbtn_063;
// The result field, which starts out showing "0".
extern WSCvifield* newvifi_064;
extern WSCvbtn* newvbtn_065;
extern WSCvbtn* newvbtn_004;
extern WSCvbtn* newvbtn_005;
extern WSCvbtn* newvbtn_006;
extern WSCvbtn* newvbtn_008;
extern WSCvbtn* newvbtn_009;
extern WSCvbtn* newvbtn_010;

// Builds the calculator window, hidden.
WSCmainWindow* _create_win_newwin001();
