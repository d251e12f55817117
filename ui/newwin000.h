// Widgets of the main window, reachable by their instance names. The
// builder sets each pointer right after constructing the widget.
#pragma once

#include "platform/wswidgets.h"

// The names under which the page shows its parameter fields (frame titles
// and a label), shared by the builder and the boxes that refuse a field.
inline constexpr char kTitlePitch[] = "距離・ピッチ";
inline constexpr char kTitleOrigin[] = "回転軸の原点";
inline constexpr char kTitleAngle[] = "角度";
inline constexpr char kTitleOffset[] = "オフセット";
inline constexpr char kTitleFactors[] = "倍率";
inline constexpr char kTitleCount[] = "コピー回数";
inline constexpr char kLabelRetract[] = "逃げZ高さ";

extern WSCmainWindow* newwin000;
extern WSCmenuArea* newmenu_000;
extern WSCpulldownMenu* newpull_001;
extern WSCpulldownMenu* newpull_002;
extern WSCpulldownMenu* newpull_044;
extern WSCpulldownMenu* newpull_003;
extern WSCfileSelect* newfile_001;
extern WSCworkingDialog* newwork_000;
extern WSCvifield* newvifi_001;
extern WSCvbtn* newvbtn_001;
extern WSCtform* newtfor_029;
extern WSCtform* newtfor_003;
extern WSCvlabel* newvlab_012;
extern WSCvifield* newvifi_013;
extern WSCradioGroup* newradi_014;
extern WSCvlabel* newvlab_024;
extern WSCcheckGroup* newchec_026;
extern WSCvlabel* newvlab_028;
extern WSCindexForm* newinde_001;
extern WSCtform* newtfor_000;
extern WSCvifield* newvifi_000;
extern WSCvifield* newvifi_003;
extern WSCvifield* newvifi_004;
extern WSCvlabel* newvlab_005;
extern WSCvlabel* newvlab_006;
extern WSCvlabel* newvlab_007;
extern WSCvlabel* newvlab_008;
extern WSCvlabel* newvlab_009;
extern WSCvlabel* newvlab_010;
extern WSCvlabel* newvlab_030;
extern WSCindexForm* newinde_002;
extern WSCvbtn* newvbtn_000;
extern WSCvbtn* newvbtn_002;
extern WSCvifield* newvifi_007;
extern WSCvlabel* newvlab_013;
extern WSCtform* newtfor_001;
extern WSCvlabel* newvlab_002;
extern WSCvlabel* newvlab_014;
extern WSCvlabel* newvlab_015;
extern WSCvifield* newvifi_016;
extern WSCvifield* newvifi_017;
extern WSCvifield* newvifi_018;
extern WSCvlabel* newvlab_019;
extern WSCvlabel* newvlab_020;
extern WSCvlabel* newvlab_021;
extern WSCvlabel* newvlab_034;
extern WSCradioGroup* newradi_022;
extern WSCvlabel* newvlab_025;
extern WSCindexForm* newinde_026;
extern WSCvbtn* newvbtn_030;
extern WSCvifield* newvifi_035;
extern WSCvlabel* newvlab_042;
extern WSCvbtn* newvbtn_053;
extern WSCtform* newtfor_046;
extern WSCvlabel* newvlab_049;
extern WSCvifield* newvifi_050;
extern WSCvlabel* newvlab_051;
extern WSCradioGroup* newradi_004;
extern WSCtform* newtfor_017;
extern WSCvlabel* newvlab_018;
extern WSCvifield* newvifi_019;
extern WSCvlabel* newvlab_022;
extern WSCvlabel* newvlab_000;
extern WSCindexForm* newinde_023;
extern WSCvbtn* newvbtn_024;
extern WSCvbtn* newvbtn_025;
extern WSCindexForm* newinde_000;
extern WSCradioGroup* newradi_001;
extern WSCvbtn* newvbtn_003;
extern WSCtform* newtfor_002;
extern WSCvlabel* newvlab_011;
extern WSCvifield* newvifi_012;
extern WSCvlabel* newvlab_016;
extern WSCvlabel* newvlab_017;
extern WSCvlabel* newvlab_023;
extern WSCvifield* newvifi_024;
extern WSCvifield* newvifi_025;
extern WSCvlabel* newvlab_026;
extern WSCvlabel* newvlab_027;
extern WSCvbtn* newvbtn_028;
extern WSCvlabel* newvlab_043;

// Builds the main window with all its widgets and bindings, and shows it.
WSCmainWindow* _create_win_newwin000();
