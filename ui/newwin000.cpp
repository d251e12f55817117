// Builder of the main window: the window, its menu bar, the two dialogs, the
// four-page tab form with the widgets of every page, the path field and the
// frame "コピー時". Each widget is built completely (construct, initialize,
// properties, bindings) before the next, in the order below.
#include "ui/newwin000.h"

#include "calc/calcprocs.h"
#include "core/qv.h"
#include "ui/procs.h"

// Each pointer stays null until _create_win_newwin000 builds its widget. NEW assigns it under an
// instance name equal to the pointer's own name, and the focus strings such as "newvifi_004" refer
// to these names. Procedures elsewhere that read these pointers, such as DeleteChoice reading
// newchec_026 or EndRun hiding newwork_000, may only run once the builder has finished.
WSCmainWindow* newwin000 = nullptr;
WSCmenuArea* newmenu_000 = nullptr;
WSCpulldownMenu* newpull_001 = nullptr;
WSCpulldownMenu* newpull_002 = nullptr;
WSCpulldownMenu* newpull_044 = nullptr;
WSCpulldownMenu* newpull_003 = nullptr;
// Built with dirName "C:/", but ncopen replaces dirName with the path field's folder before every
// popup.
WSCfileSelect* newfile_001 = nullptr;
// Progress dialog built without shown(); EndRun sets its vis back to 0 after the closing box.
WSCworkingDialog* newwork_000 = nullptr;
// The path field's maxLength of 255 is the same limit as ncopen's kLongestPath and clipboard's
// kInsertCap, which both keep the field's text within that length.
WSCvifield* newvifi_001 = nullptr;
WSCvbtn* newvbtn_001 = nullptr;
WSCtform* newtfor_029 = nullptr;
WSCtform* newtfor_003 = nullptr;
WSCvlabel* newvlab_012 = nullptr;
// Retract height field of the link settings, built with the text "50".
WSCvifield* newvifi_013 = nullptr;
WSCradioGroup* newradi_014 = nullptr;
WSCvlabel* newvlab_024 = nullptr;
// Built with value 1, which is the value DeleteChoice in copy.cpp compares with, so deleting the
// copy files starts chosen.
WSCcheckGroup* newchec_026 = nullptr;
WSCvlabel* newvlab_028 = nullptr;
// Four-page tab form. Each page widget picks its page through page(n), from 1 to 4 in the item
// order "平行,回転,対称,単位・倍率変更".
WSCindexForm* newinde_001 = nullptr;
WSCtform* newtfor_000 = nullptr;
WSCvifield* newvifi_000 = nullptr;
WSCvifield* newvifi_003 = nullptr;
WSCvifield* newvifi_004 = nullptr;
WSCvlabel* newvlab_005 = nullptr;
WSCvlabel* newvlab_006 = nullptr;
WSCvlabel* newvlab_007 = nullptr;
WSCvlabel* newvlab_008 = nullptr;
WSCvlabel* newvlab_009 = nullptr;
WSCvlabel* newvlab_010 = nullptr;
WSCvlabel* newvlab_030 = nullptr;
WSCindexForm* newinde_002 = nullptr;
WSCvbtn* newvbtn_000 = nullptr;
WSCvbtn* newvbtn_002 = nullptr;
// Parallel copy count field. PasteNumber keeps pasted text to three characters, but no maxLength
// is set for typed text.
WSCvifield* newvifi_007 = nullptr;
WSCvlabel* newvlab_013 = nullptr;
WSCtform* newtfor_001 = nullptr;
WSCvlabel* newvlab_002 = nullptr;
WSCvlabel* newvlab_014 = nullptr;
WSCvlabel* newvlab_015 = nullptr;
WSCvifield* newvifi_016 = nullptr;
WSCvifield* newvifi_017 = nullptr;
WSCvifield* newvifi_018 = nullptr;
WSCvlabel* newvlab_019 = nullptr;
WSCvlabel* newvlab_020 = nullptr;
WSCvlabel* newvlab_021 = nullptr;
WSCvlabel* newvlab_034 = nullptr;
WSCradioGroup* newradi_022 = nullptr;
WSCvlabel* newvlab_025 = nullptr;
WSCindexForm* newinde_026 = nullptr;
WSCvbtn* newvbtn_030 = nullptr;
// Rotation copy count field, paired with in35 and out35 the same way as the parallel count.
WSCvifield* newvifi_035 = nullptr;
WSCvlabel* newvlab_042 = nullptr;
WSCvbtn* newvbtn_053 = nullptr;
WSCtform* newtfor_046 = nullptr;
WSCvlabel* newvlab_049 = nullptr;
WSCvifield* newvifi_050 = nullptr;
WSCvlabel* newvlab_051 = nullptr;
WSCradioGroup* newradi_004 = nullptr;
WSCtform* newtfor_017 = nullptr;
WSCvlabel* newvlab_018 = nullptr;
WSCvifield* newvifi_019 = nullptr;
WSCvlabel* newvlab_022 = nullptr;
WSCvlabel* newvlab_000 = nullptr;
WSCindexForm* newinde_023 = nullptr;
WSCvbtn* newvbtn_024 = nullptr;
WSCvbtn* newvbtn_025 = nullptr;
WSCindexForm* newinde_000 = nullptr;
WSCradioGroup* newradi_001 = nullptr;
WSCvbtn* newvbtn_003 = nullptr;
WSCtform* newtfor_002 = nullptr;
WSCvlabel* newvlab_011 = nullptr;
// X scale factor; with newvifi_024 and newvifi_025 it is read in X, Y, Z order by figu's Scale,
// which refuses 0.
WSCvifield* newvifi_012 = nullptr;
WSCvlabel* newvlab_016 = nullptr;
WSCvlabel* newvlab_017 = nullptr;
WSCvlabel* newvlab_023 = nullptr;
WSCvifield* newvifi_024 = nullptr;
WSCvifield* newvifi_025 = nullptr;
WSCvlabel* newvlab_026 = nullptr;
WSCvlabel* newvlab_027 = nullptr;
WSCvbtn* newvbtn_028 = nullptr;
WSCvlabel* newvlab_043 = nullptr;

namespace {

// Texts that several widgets show.
constexpr char kX[] = "X";
// Shared texts, so widgets on different pages show the same strings.
constexpr char kY[] = "Y";
constexpr char kZ[] = "Z";
constexpr char kMm[] = "mm";
constexpr char kHelpMark[] = "(?)";
constexpr char kTimes[] = "回";
constexpr char kFold[] = "倍";
constexpr char kMove[] = "移動";
constexpr char kCopy[] = "コピー";
// Item list of the three move/copy sub-tab forms: sub-page 1 is "移動" and sub-page 2 is "コピー".
constexpr char kMoveCopyTabs[] = "移動,コピー";

// A procedure and the name it is registered under, which is its own name.
struct Proc {
    // Also used as the registered name of the procedure.
    const char* name;
    WSCprocFn fn;
};
// #fn stringizes the identifier, so PROC(ncopen) yields Proc{"ncopen", ncopen} and the name can
// never drift from the function.
#define PROC(fn) Proc{#fn, fn}

// Sets the properties and bindings of one widget, each property with the
// value type that the toolkit expects for it.
class Row {
public:
    // Wraps a widget pointer. Every setter returns *this, so one statement sets a widget's
    // properties in the order they are written.
    explicit Row(WSCbase* w) : w_(w) {}

    // x and y are sent as short, width and height as unsigned short. For example, at(100, 100,
    // 600, 420) places the window 100 right and 100 down, 600 wide and 420 high.
    Row& at(short x, short y, unsigned short width, unsigned short height) {
        w_->setPropertyV("x", x);
        w_->setPropertyV("y", y);
        w_->setPropertyV("width", width);
        w_->setPropertyV("height", height);
        return *this;
    }
    // Strings are sent as const char*; this covers names, titles, item lists and focus targets.
    Row& text(const char* property, const char* value) {
        w_->setPropertyV(property, value);
        return *this;
    }
    // One-byte switches and small codes, such as vis, font, alignment and hatch pattern.
    Row& flag(const char* property, unsigned char value) {
        w_->setPropertyV(property, value);
        return *this;
    }
    Row& label(const char* s) { return text("labelString", s); }
    Row& title(const char* s) { return text("titleString", s); }
    Row& items(const char* s) { return text("menuItems", s); }
    Row& shortcut(const char* s) { return text("shortcut", s); }
    // Only widgets built with this call get vis set to 1 here; both dialogs are built without it.
    Row& shown() { return flag("vis", 1); }
    // 1-based page of the parent tab form.
    Row& page(long n) {
        w_->setPropertyV("userValue", n);
        return *this;
    }
    // Chosen item of a radio group; ticked items of a check group.
    Row& value(unsigned long v) {
        w_->setPropertyV("value", v);
        return *this;
    }
    Row& itemHeight(unsigned short h) {
        w_->setPropertyV("menuItemHeight", h);
        return *this;
    }
    // Number fields take 17 characters and the path field takes 255.
    Row& maxLength(unsigned short n) {
        w_->setPropertyV("maxLength", n);
        return *this;
    }
    Row& font(unsigned char n) { return flag("font", n); }
    Row& fepOff() { return flag("enableFep", 0); }
    Row& emboss() { return flag("emboss", 1); }
    // A label drawn as plain text, without a frame.
    Row& plain() {
        // The value is cast so that shadowType is sent with char type; -1 selects the frameless
        // look.
        w_->setPropertyV("shadowType", static_cast<char>(-1));
        return *this;
    }
    Row& alignH(unsigned char a) { return flag("alignmentH", a); }
    Row& alignV(unsigned char a) { return flag("alignmentV", a); }
    // Each call sets the distance and turns its flag on. The menu bar sets only the left and right
    // flags, with no distance.
    Row& anchorTop(unsigned short d) { return anchor("anchorTop", "anchorTopFlag", d); }
    Row& anchorBottom(unsigned short d) { return anchor("anchorBottom", "anchorBottomFlag", d); }
    Row& anchorLeft(unsigned short d) { return anchor("anchorLeft", "anchorLeftFlag", d); }
    Row& anchorRight(unsigned short d) { return anchor("anchorRight", "anchorRightFlag", d); }
    // Cursor keys, Tab and Return move the focus.
    Row& focusKeys() { return flag("enableFocusMove", 1).flag("returnKeyFocus", 1); }
    // Targets are instance names, in the order up, down, Return, Tab. Each frame's three fields
    // form a ring: X goes up to Z and goes down, on Return or on Tab to Y; Y goes to Z, and Z goes
    // back to X.
    Row& focus(const char* up, const char* down, const char* ret, const char* tab) {
        return focusKeys().text("upward", up).text("downward", down).text("return", ret).text("tab", tab);
    }

    // Widget kinds that recur on the pages.
    // Pitch, origin and factor field: 17 characters, input method off.
    Row& numberField() { return page(1).fepOff().emboss().maxLength(17).shown(); }
    // "X", "Y", "Z" in front of a number field.
    Row& axisLetter() { return page(1).maxLength(3).font(2).shown(); }
    // "mm" behind a number field.
    Row& mmUnit() { return page(1).plain().alignV(4).maxLength(2).font(1).shown(); }
    // "倍" behind a factor field.
    Row& foldUnit() { return page(1).plain().maxLength(2).font(1).shown(); }
    // "(?)" that explains its frame.
    Row& helpMark() { return label(kHelpMark).plain().shown(); }

    // procName is the name the binding answers to, and p.name is the name the procedure is
    // registered under. The two differ only for menu items whose text names something else, such
    // as "write" run by wini.
    Row& bind(const char* procName, Proc p, long trigger) {
        w_->addProcedureV(procName, p.name, p.fn, trigger);
        return *this;
    }
    // readini on the window is the only initialize binding the builder makes.
    Row& onInitialize(Proc p) { return bind(p.name, p, WSEV_INITIALIZE); }
    // Number and path fields bind an in-procedure, which pastes, on press, and an out-procedure on
    // release.
    Row& onPress(Proc p) { return bind(p.name, p, WSEV_MOUSE_PRESS); }
    Row& onRelease(Proc p) { return bind(p.name, p, WSEV_MOUSE_RELEASE); }
    // Run only by the menu item that names procName.
    Row& onMenu(const char* procName, Proc p) { return bind(procName, p, WSEV_NONE); }
    // For menu items whose text already names the procedure itself, as with "ncopen" and "isexit".
    Row& onMenu(Proc p) { return onMenu(p.name, p); }

private:
    // A distance is only set together with its flag; the flag-only case is written with flag()
    // directly.
    Row& anchor(const char* distance, const char* flagName, unsigned short d) {
        w_->setPropertyV(distance, d);
        return flag(flagName, 1);
    }

    // Row never deletes the widget.
    WSCbase* w_;
};

// Constructs the widget under its instance name, stores it in its pointer,
// initializes it and names it.
template <class W>
Row make(W*& pointer, WSCbase* parent, const char* instanceName) {
    // The global pointer is set before initialize runs, and the name property gets the same text
    // as the instance name.
    pointer = new W(parent, instanceName);
    pointer->initialize();
    return Row(pointer).text("name", instanceName);
}
// The pointer bears the widget's instance name.
#define NEW(pointer, parent) make(pointer, parent, #pointer)

void buildFrame() {
    // Window of 600 by 420, the size that the anchor distances below are measured against; readini
    // is bound to its initialize event.
    NEW(newwin000, nullptr).at(100, 100, 600, 420).title("Quolvane Ver.1.02").shown().onInitialize(PROC(readini));
    // Spans the full 600 width at 28 high; only the left and right anchor flags are set.
    NEW(newmenu_000, newwin000).at(0, 0, 600, 28).shown().flag("anchorLeftFlag", 1).flag("anchorRightFlag", 1);
    // Item strings read text:procedure:key:number, and SP stands for a separator. The procedure
    // part must equal a procName bound with onMenu on this pulldown.
    NEW(newpull_001, newmenu_000)
        .at(0, 0, 90, 26)
        .label("ファイル(F)")
        .shortcut("F")
        .shown()
        .items("NCファイルを開く(O):ncopen:O:1,SP,Quolvaneを終わる(X):isexit:X:2")
        .onMenu(PROC(ncopen))
        .onMenu(PROC(isexit))
        .onMenu("new_ep", PROC(qv));  // no item names "new_ep": never runs
    // The items name "reset", "write" and "inst", which differ from the registered procedures, so
    // onMenu maps them: write to wini, reset to reini and inst to defset. "reinst" uses its own
    // name.
    NEW(newpull_002, newmenu_000)
        .at(90, 0, 90, 26)
        .label("設定(S)")
        .shortcut("S")
        .shown()
        .items("最後に保存した状態へ戻す(R):reset:R:1,保存(W):write:W:2,SP,一旦リセット(I):inst:I:3,SP,"
               "完全リセット(A):reinst:A:4")
        .onMenu("write", PROC(wini))
        .onMenu("reset", PROC(reini))
        .onMenu("inst", PROC(defset))
        .onMenu(PROC(reinst));
    // At x 270, the fourth of the bar's 90-wide slots, after the calculator menu at 180.
    NEW(newpull_003, newmenu_000)
        .at(270, 0, 90, 26)
        .label("ヘルプ(H)")
        .shortcut("H")
        .shown()
        .items("使い方(U):use:U:1,バージョン(V):ver:V:2,SP,ライセンス(L):lice:L:3")
        .onMenu(PROC(use))
        .onMenu(PROC(ver))
        .onMenu(PROC(lice));
    // Created last of the four but stands third in the bar.
    NEW(newpull_044, newmenu_000)
        .at(180, 0, 90, 26)
        .label("計算機(C)")
        .shortcut("C")
        .shown()
        .items("起動(P):runcal:P:1,終了(E):excal:E:2")
        .onMenu(PROC(runcal))
        .onMenu(PROC(excal));
    // The dialogs stay hidden until used.
    NEW(newfile_001, newwin000)
        .at(99, 200, 400, 400)
        .title("ファイルを開く")
        .text("dirName", "C:/")
        .text("maskFileName", "nc,ncd");
    // Built without shown(). A move or copy run leaves it on screen through the core, and EndRun
    // hides it.
    NEW(newwork_000, newwin000)
        .at(50, 50, 400, 120)
        .title("進行状況・・・")
        .label("コピー回数分お待ち下さい...")
        .flag("hatchPattern", 7)
        .text("hatchColor", "#4040ff");
    // x 20 and width 560 leave 20 on each side of the 600 window, and y 190 plus height 210 leaves
    // 20 below 420. These match the four anchor distances, so the form keeps the same margins.
    NEW(newinde_001, newwin000)
        .at(20, 190, 560, 210)
        .items("平行,回転,対称,単位・倍率変更")
        .shown()
        .anchorTop(190)
        .anchorBottom(20)
        .anchorLeft(20)
        .anchorRight(20);
}

// Page 1 "平行": the pitches and the parallel move and copy.
void buildParallelPage() {
    // Pitch frame on page 1, anchored at the top and left only. Child coordinates are relative to
    // this frame.
    NEW(newtfor_000, newinde_001).page(1).at(20, 30, 230, 160).title(kTitlePitch).shown().anchorTop(30).anchorLeft(20);
    // The three pitch fields stand 40 apart at y 30, 70 and 110, level with the X, Y, Z letters
    // and the mm labels beside them.
    NEW(newvifi_000, newtfor_000)
        .at(70, 30, 120, 30)
        .label("0")
        .numberField()
        .focus("newvifi_004", "newvifi_003", "newvifi_003", "newvifi_003")
        .onPress(PROC(in00))
        .onRelease(PROC(out00));
    NEW(newvifi_003, newtfor_000)
        .at(70, 70, 120, 30)
        .label("0")
        .numberField()
        .focus("newvifi_000", "newvifi_004", "newvifi_004", "newvifi_004")
        .onPress(PROC(in03))
        .onRelease(PROC(out03));
    NEW(newvifi_004, newtfor_000)
        .at(70, 110, 120, 30)
        .label("0")
        .numberField()
        .focus("newvifi_003", "newvifi_000", "newvifi_000", "newvifi_000")
        .onPress(PROC(in04))
        .onRelease(PROC(out04));
    // The letters sit at x 30 and the fields start at 70; the mm labels follow at 190, where the
    // 120-wide fields end.
    NEW(newvlab_005, newtfor_000).at(30, 30, 30, 30).label(kX).axisLetter();
    NEW(newvlab_006, newtfor_000).at(30, 70, 30, 30).label(kY).axisLetter();
    NEW(newvlab_007, newtfor_000).at(30, 110, 30, 30).label(kZ).axisLetter();
    NEW(newvlab_008, newtfor_000).at(190, 30, 30, 30).label(kMm).mmUnit();
    NEW(newvlab_009, newtfor_000).at(190, 70, 30, 30).label(kMm).mmUnit();
    NEW(newvlab_010, newtfor_000).at(190, 110, 30, 30).label(kMm).mmUnit();
    // Help mark at the frame's top-right corner. pith runs on press, whereas the delete choice's
    // mark answers release.
    NEW(newvlab_030, newtfor_000).at(203, 7, 25, 25).page(1).helpMark().onPress(PROC(pith));

    // Move/copy sub-tab inside page 1. The move button is on sub-page 1; the copy button, the
    // count and "回" are on sub-page 2.
    NEW(newinde_002, newinde_001).page(1).at(270, 35, 265, 155).items(kMoveCopyTabs).shown();
    // para_m runs on release. Only the sub-page 1 button is built with shown().
    NEW(newvbtn_000, newinde_002).page(1).at(80, 65, 100, 30).label(kMove).maxLength(5).font(1).shown().onRelease(PROC(para_m));
    // Sub-page "コピー" reads: count, "回", "コピー".
    NEW(newvbtn_002, newinde_002).page(2).at(135, 65, 100, 30).label(kCopy).maxLength(5).font(1).onRelease(PROC(para_c));
    // Copy count built with the text "1". It gets focusKeys without any targets, and no maxLength
    // or fepOff.
    NEW(newvifi_007, newinde_002)
        .page(2)
        .at(35, 65, 50, 30)
        .label("1")
        .emboss()
        .focusKeys()
        .onPress(PROC(in07))
        .onRelease(PROC(out07));
    // Sits between the count at x 35 to 85 and the copy button at 135.
    NEW(newvlab_013, newinde_002).page(2).at(85, 65, 30, 30).label(kTimes).plain().maxLength(3);
}

// Page 2 "回転": the origin, the axis, the angle and the rotation move and copy.
void buildRotationPage() {
    // Origin frame, laid out at the same coordinates as page 1's pitch frame, with its own ring of
    // three fields.
    NEW(newtfor_001, newinde_001).page(2).at(20, 30, 230, 160).title(kTitleOrigin);
    NEW(newvlab_002, newtfor_001).at(30, 30, 30, 30).label(kX).axisLetter();
    NEW(newvlab_014, newtfor_001).at(30, 70, 30, 30).label(kY).axisLetter();
    NEW(newvlab_015, newtfor_001).at(30, 110, 30, 30).label(kZ).axisLetter();
    // Origin fields are built with the text "0", the same as the pitch fields.
    NEW(newvifi_016, newtfor_001)
        .at(70, 30, 120, 30)
        .label("0")
        .numberField()
        .focus("newvifi_018", "newvifi_017", "newvifi_017", "newvifi_017")
        .onPress(PROC(in16))
        .onRelease(PROC(out16));
    NEW(newvifi_017, newtfor_001)
        .at(70, 70, 120, 30)
        .label("0")
        .numberField()
        .focus("newvifi_016", "newvifi_018", "newvifi_018", "newvifi_018")
        .onPress(PROC(in17))
        .onRelease(PROC(out17));
    NEW(newvifi_018, newtfor_001)
        .at(70, 110, 120, 30)
        .label("0")
        .numberField()
        .focus("newvifi_017", "newvifi_016", "newvifi_016", "newvifi_016")
        .onPress(PROC(in18))
        .onRelease(PROC(out18));
    NEW(newvlab_019, newtfor_001).at(190, 30, 30, 30).label(kMm).mmUnit();
    NEW(newvlab_020, newtfor_001).at(190, 70, 30, 30).label(kMm).mmUnit();
    NEW(newvlab_021, newtfor_001).at(190, 110, 30, 30).label(kMm).mmUnit();
    // axih explains the origin; it is bound on press, like the pitch frame's mark.
    NEW(newvlab_034, newtfor_001).at(203, 7, 25, 25).page(1).helpMark().onPress(PROC(axih));

    // The group reads: axis (軸), the chosen item, parallel to (に平行).
    NEW(newradi_022, newinde_001).page(2).at(250, 30, 80, 160).title("軸").items("+X,+Y,+Z").value(3).itemHeight(30);
    // Child of the radio group, placed below its 30-high items so that the axis, the chosen item
    // and "に平行" read as one phrase.
    NEW(newvlab_025, newradi_022).at(13, 120, 60, 30).label("に平行").plain().maxLength(6).shown();

    // Rotation move/copy sub-tab, to the right of the axis group that ends at x 330.
    NEW(newinde_026, newinde_001).page(2).at(335, 85, 205, 105).items(kMoveCopyTabs);
    // revo_m runs on release from sub-page 1.
    NEW(newvbtn_030, newinde_026).page(1).at(45, 45, 100, 30).label(kMove).maxLength(5).font(1).shown().onRelease(PROC(revo_m));
    // The count field is 35 wide here, against 50 on page 1, and "回" follows at x 60.
    NEW(newvifi_035, newinde_026)
        .page(2)
        .at(20, 45, 35, 30)
        .label("1")
        .emboss()
        .focusKeys()
        .onPress(PROC(in35))
        .onRelease(PROC(out35));
    NEW(newvlab_042, newinde_026).page(2).at(60, 45, 30, 30).label(kTimes).plain().maxLength(4);
    // revo_c runs on release from sub-page 2, after the count and "回".
    NEW(newvbtn_053, newinde_026).page(2).at(100, 45, 90, 30).label(kCopy).maxLength(10).font(1).onRelease(PROC(revo_c));

    // The frame reads: clockwise (時計回りに), the angle, degrees (度).
    NEW(newtfor_046, newinde_001).page(2).at(330, 30, 210, 50).title(kTitleAngle);
    // The label, the angle field at x 90 and "度" at 165 read as one phrase across the frame.
    NEW(newvlab_049, newtfor_046).at(8, 15, 90, 30).label("時計回りに").plain().maxLength(16).shown();
    // Angle field built with the text "90"; unlike the number fields it gets no maxLength or
    // fepOff.
    NEW(newvifi_050, newtfor_046).at(90, 15, 80, 30).label("90").emboss().shown().onPress(PROC(in50)).onRelease(PROC(out50));
    NEW(newvlab_051, newtfor_046).at(165, 15, 30, 30).label("度").plain().maxLength(4).shown();
}

// Page 3 "対称": the plane, the offset and the mirror move and copy.
void buildMirrorPage() {
    // Plane group with the items XY, ZX and YZ, built with value 3 and 30-high items.
    NEW(newradi_004, newinde_001).page(3).at(20, 40, 90, 150).title("基準平面").items("XY,ZX,YZ").value(3).itemHeight(30);
    // Offset frame at x 120, to the right of the plane group that ends at 110.
    NEW(newtfor_017, newinde_001).page(3).at(120, 40, 190, 150).title(kTitleOffset);
    // alignH(0) sets the label's horizontal alignment to code 0.
    NEW(newvlab_018, newtfor_017).at(20, 30, 160, 30).label("残りの軸のプラス向きへ").page(3).plain().alignH(0).shown();
    // Offset field built with the text "0"; in19 pastes on press and out19 is bound to release.
    NEW(newvifi_019, newtfor_017).at(30, 75, 110, 30).label("0").emboss().shown().onPress(PROC(in19)).onRelease(PROC(out19));
    NEW(newvlab_022, newtfor_017).at(140, 75, 30, 30).label(kMm).plain().alignV(4).maxLength(6).shown();
    // offh explains the offset; it is bound on press at the frame's top-right corner.
    NEW(newvlab_000, newtfor_017).at(163, 7, 25, 25).page(1).helpMark().onPress(PROC(offh));

    // No copy count: "コピー" stands where "移動" stands on the first sub-page.
    NEW(newinde_023, newinde_001).page(3).at(320, 45, 215, 145).items(kMoveCopyTabs);
    // Both buttons share position 55, 65, each on its own sub-page.
    NEW(newvbtn_024, newinde_023).page(1).at(55, 65, 100, 30).label(kMove).maxLength(10).font(1).shown().onRelease(PROC(symm_m));
    NEW(newvbtn_025, newinde_023).page(2).at(55, 65, 100, 30).label(kCopy).maxLength(9).font(1).onRelease(PROC(symm_c));
}

// Page 4 "単位・倍率変更": the unit change on sub-page 1, the scale change on sub-page 2.
void buildUnitPage() {
    // Within the 560 by 210 page form, 20 + 520 + 20 = 560 and 40 + 150 + 20 = 210, matching the
    // four anchor distances.
    NEW(newinde_000, newinde_001)
        .page(4)
        .at(20, 40, 520, 150)
        .items("単位,倍率")
        .anchorTop(40)
        .anchorBottom(20)
        .anchorLeft(20)
        .anchorRight(20);
    // Four methods at 15 high each, built with value 1.
    NEW(newradi_001, newinde_000)
        .page(1)
        .at(15, 35, 260, 100)
        .title("方法")
        .items("マイクロメートルに揃える。,ミリメートルに揃える。,25.4倍にする。,1/25.4にする。")
        .value(1)
        .itemHeight(15)
        .shown()
        .anchorTop(35)
        .anchorBottom(15)
        .anchorLeft(15);
    // unit runs on release, from sub-page 1.
    NEW(newvbtn_003, newinde_000).page(1).at(360, 65, 100, 30).label("変換").maxLength(16).font(1).shown().onRelease(PROC(unit));
    // Factor frame on sub-page 2, anchored at the top, bottom and left.
    NEW(newtfor_002, newinde_000).page(2).at(10, 30, 190, 110).title(kTitleFactors).anchorTop(30).anchorBottom(10).anchorLeft(10);
    NEW(newvlab_011, newtfor_002).at(10, 15, 30, 30).label(kX).axisLetter();
    // Factor fields are built with the text "1", a value that passes Scale's non-zero rule.
    NEW(newvifi_012, newtfor_002)
        .at(45, 15, 120, 30)
        .label("1")
        .numberField()
        .focus("newvifi_025", "newvifi_024", "newvifi_024", "newvifi_024")
        .onPress(PROC(in12))
        .onRelease(PROC(out12));
    // "倍" labels sit at x 160, level with each factor field.
    NEW(newvlab_016, newtfor_002).at(160, 15, 30, 30).label(kFold).foldUnit();
    NEW(newvlab_017, newtfor_002).at(10, 45, 30, 30).label(kY).axisLetter();
    NEW(newvlab_023, newtfor_002).at(10, 75, 30, 30).label(kZ).axisLetter();
    NEW(newvifi_024, newtfor_002)
        .at(45, 45, 120, 30)
        .label("1")
        .numberField()
        .focus("newvifi_012", "newvifi_025", "newvifi_025", "newvifi_025")
        .onPress(PROC(in24))
        .onRelease(PROC(out24));
    NEW(newvifi_025, newtfor_002)
        .at(45, 75, 120, 30)
        .label("1")
        .numberField()
        .focus("newvifi_024", "newvifi_012", "newvifi_012", "newvifi_012")
        .onPress(PROC(in25))
        .onRelease(PROC(out25));
    NEW(newvlab_026, newtfor_002).at(160, 45, 30, 30).label(kFold).foldUnit();
    NEW(newvlab_027, newtfor_002).at(160, 75, 30, 33).label(kFold).foldUnit();
    // figu runs on release from sub-page 2 and reads the three factor fields above.
    NEW(newvbtn_028, newinde_000).page(2).at(360, 65, 100, 30).label("変更").font(1).onRelease(PROC(figu));
    // The mark is on sub-page 1, the unit change, and runs wayh on press.
    NEW(newvlab_043, newinde_000).page(1).at(491, 26, 24, 25).helpMark().onPress(PROC(wayh));
}

// The path field with "開く", and the link settings of copy runs.
void buildFileAndLink() {
    // The input method stays on: paths may hold Japanese names.
    NEW(newvifi_001, newwin000)
        .at(80, 35, 500, 30)
        .page(1)
        .emboss()
        .maxLength(255)
        .shown()
        .anchorLeft(80)
        .anchorRight(20)
        .onPress(PROC(in01))
        .onRelease(PROC(out01));
    // The same ncopen as the file menu item, here bound on release.
    NEW(newvbtn_001, newwin000).at(20, 35, 50, 30).label("開く").shown().onRelease(PROC(ncopen));
    // Link settings frame below the path field, 565 wide.
    NEW(newtfor_029, newwin000).at(15, 70, 565, 105).title("コピー時").shown();
    NEW(newtfor_003, newtfor_029).at(15, 20, 390, 70).title("リンク方法").shown();
    // Label of the retract height field beside it.
    NEW(newvlab_012, newtfor_003).at(15, 25, 70, 30).label(kLabelRetract).page(2).plain().alignH(0).maxLength(15).shown();
    // Retract height field built with the text "50"; in13 pastes on press.
    NEW(newvifi_013, newtfor_003).at(83, 25, 60, 30).label("50").emboss().shown().onPress(PROC(in13)).onRelease(PROC(out13));
    // Speed choice between "そのまま" and "G00", built with value 1; orientation 0 sets the group's
    // orientation code to 0.
    NEW(newradi_014, newtfor_003)
        .at(170, 15, 207, 40)
        .title("スピード")
        .items("そのまま,G00")
        .value(1)
        .flag("orientation", 0)
        .shown();
    // mm label that follows the retract height field.
    NEW(newvlab_024, newtfor_003).at(140, 25, 30, 30).label(kMm).page(2).plain().alignV(4).maxLength(4).shown();
    // Check group with the single item "削除する(?)"; its value is read by DeleteChoice.
    NEW(newchec_026, newtfor_029)
        .at(410, 20, 140, 70)
        .title("中間ファイル")
        .items("削除する(?)")
        .value(1)
        .itemHeight(33)
        .shown();
    // Placed inside the check group, next to its item's own "(?)".
    NEW(newvlab_028, newchec_026).at(98, 23, 30, 25).helpMark().maxLength(5).onRelease(PROC(combh));
}

}  // namespace

// Order matters: buildFrame creates newwin000 and newinde_001, the parents of every later widget.
// Each tab form is built before its children. The window becomes visible and is returned to the
// toolkit only after every widget exists.
WSCmainWindow* _create_win_newwin000() {
    buildFrame();
    buildParallelPage();
    buildRotationPage();
    buildMirrorPage();
    buildUnitPage();
    buildFileAndLink();
    newwin000->setVisible(1);
    return newwin000;
}
