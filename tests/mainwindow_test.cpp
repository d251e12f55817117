// The main window as its builder leaves it: names, places and texts, field
// limits, the paging of the tab forms, the focus moves, the anchors, the menus
// and the silencing of locked containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/newwin001.h"
#include "core/qv.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

namespace {

// Pairs a widget pointer with the spelling of the variable that holds it.
struct Named {
    WSCbase* w;
    const char* name;
};
// The # stringizing gives exactly the variable's name as written, which the test then compares
// with the widget's "name" property, its instance name and findInstance.
#define NAMED(p) Named{p, #p}

// Every widget of the window; read after start-up, when the pointers are set.
std::vector<Named> allWidgets() {
    // The list copies the global pointers at call time, so called before start-up it would hold
    // nulls, which the name test's ASSERT_NE reports.
    return {
        NAMED(newwin000),   NAMED(newmenu_000), NAMED(newpull_001), NAMED(newpull_002), NAMED(newpull_003),
        NAMED(newpull_044), NAMED(newfile_001), NAMED(newwork_000), NAMED(newinde_001), NAMED(newtfor_000),
        NAMED(newvifi_000), NAMED(newvifi_003), NAMED(newvifi_004), NAMED(newvlab_005), NAMED(newvlab_006),
        NAMED(newvlab_007), NAMED(newvlab_008), NAMED(newvlab_009), NAMED(newvlab_010), NAMED(newvlab_030),
        NAMED(newinde_002), NAMED(newvbtn_000), NAMED(newvbtn_002), NAMED(newvifi_007), NAMED(newvlab_013),
        NAMED(newtfor_001), NAMED(newvlab_002), NAMED(newvlab_014), NAMED(newvlab_015), NAMED(newvifi_016),
        NAMED(newvifi_017), NAMED(newvifi_018), NAMED(newvlab_019), NAMED(newvlab_020), NAMED(newvlab_021),
        NAMED(newvlab_034), NAMED(newradi_022), NAMED(newvlab_025), NAMED(newinde_026), NAMED(newvbtn_030),
        NAMED(newvifi_035), NAMED(newvlab_042), NAMED(newvbtn_053), NAMED(newtfor_046), NAMED(newvlab_049),
        NAMED(newvifi_050), NAMED(newvlab_051), NAMED(newradi_004), NAMED(newtfor_017), NAMED(newvlab_018),
        NAMED(newvifi_019), NAMED(newvlab_022), NAMED(newvlab_000), NAMED(newinde_023), NAMED(newvbtn_024),
        NAMED(newvbtn_025), NAMED(newinde_000), NAMED(newradi_001), NAMED(newvbtn_003), NAMED(newtfor_002),
        NAMED(newvlab_011), NAMED(newvifi_012), NAMED(newvlab_016), NAMED(newvlab_017), NAMED(newvlab_023),
        NAMED(newvifi_024), NAMED(newvifi_025), NAMED(newvlab_026), NAMED(newvlab_027), NAMED(newvbtn_028),
        NAMED(newvlab_043), NAMED(newvifi_001), NAMED(newvbtn_001), NAMED(newtfor_029), NAMED(newtfor_003),
        NAMED(newvlab_012), NAMED(newvifi_013), NAMED(newradi_014), NAMED(newvlab_024), NAMED(newchec_026),
        NAMED(newvlab_028),
    };
}

// The page index is 0-based and passed as unsigned char. Processing events lets the form show and
// hide its children before the caller checks them.
void showPage(WSCindexForm* form, int page) {
    form->setProperty("value", WSCvariant(static_cast<unsigned char>(page)));
    wstest::processEvents();
}

// Leaves the window as start-up left it for the next test.
class MainWindow : public ::testing::Test {
protected:
    // Puts the main tab form and its four sub tab forms back on their first page and runs OkOpe. A
    // test that pages or locks thus does not change the next test's starting state.
    void TearDown() override {
        for (WSCindexForm* f : {newinde_001, newinde_002, newinde_026, newinde_023, newinde_000}) showPage(f, 0);
        OkOpe();
    }
};

TEST_F(MainWindow, EveryWidgetIsFoundByTheNameItWasBuiltUnder) {
    const std::vector<Named> widgets = allWidgets();
    // The count guards the list itself: 16 rows of five names plus one.
    EXPECT_EQ(widgets.size(), 81u);
    for (const Named& n : widgets) {
        // ASSERT stops at the first null pointer, since the property reads below would dereference
        // it.
        ASSERT_NE(n.w, nullptr) << n.name;
        EXPECT_STREQ(n.w->getProperty("name").toString(), n.name);
        EXPECT_STREQ(n.w->getInstanceName(), n.name);
        EXPECT_EQ(WSCbase::findInstance(n.name), n.w) << n.name;
    }
}

TEST_F(MainWindow, RepresentativeWidgetsStandWhereBuiltWithTheirTexts) {
    struct Case {
        WSCbase* w;
        WSCbase* parent;
        wstest::Rect at;
        const char* property;
        const char* text;
    };
    // The property compared depends on the widget: labelString, titleString, a comma-separated
    // menuItems list, or maxLength read back as text.
    const Case cases[] = {
        {newmenu_000, newwin000, {0, 0, 600, 28}, "labelString", ""},
        {newpull_001, newmenu_000, {0, 0, 90, 26}, "labelString", "ファイル(F)"},
        {newpull_044, newmenu_000, {180, 0, 90, 26}, "labelString", "計算機(C)"},
        {newpull_003, newmenu_000, {270, 0, 90, 26}, "labelString", "ヘルプ(H)"},
        {newinde_001, newwin000, {20, 190, 560, 210}, "menuItems", "平行,回転,対称,単位・倍率変更"},
        {newvifi_001, newwin000, {80, 35, 500, 30}, "labelString", ""},
        {newvbtn_001, newwin000, {20, 35, 50, 30}, "labelString", "開く"},
        {newtfor_029, newwin000, {15, 70, 565, 105}, "titleString", "コピー時"},
        {newtfor_003, newtfor_029, {15, 20, 390, 70}, "titleString", "リンク方法"},
        {newradi_014, newtfor_003, {170, 15, 207, 40}, "menuItems", "そのまま,G00"},
        {newchec_026, newtfor_029, {410, 20, 140, 70}, "menuItems", "削除する(?)"},
        {newtfor_000, newinde_001, {20, 30, 230, 160}, "titleString", "距離・ピッチ"},
        {newvifi_004, newtfor_000, {70, 110, 120, 30}, "maxLength", "17"},
        {newvbtn_002, newinde_002, {135, 65, 100, 30}, "labelString", "コピー"},
        {newradi_022, newinde_001, {250, 30, 80, 160}, "titleString", "軸"},
        {newvlab_025, newradi_022, {13, 120, 60, 30}, "labelString", "に平行"},
        {newvifi_050, newtfor_046, {90, 15, 80, 30}, "labelString", "90"},
        {newvlab_018, newtfor_017, {20, 30, 160, 30}, "labelString", "残りの軸のプラス向きへ"},
        {newvbtn_025, newinde_023, {55, 65, 100, 30}, "labelString", "コピー"},
        {newradi_001, newinde_000, {15, 35, 260, 100}, "menuItems",
         "マイクロメートルに揃える。,ミリメートルに揃える。,25.4倍にする。,1/25.4にする。"},
        {newvlab_027, newtfor_002, {160, 75, 30, 33}, "labelString", "倍"},
        {newvlab_043, newinde_000, {491, 26, 24, 25}, "labelString", "(?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w->getInstanceName());
        EXPECT_EQ(c.w->getParent(), c.parent);
        const wstest::Rect r = wstest::geometry(c.w);
        // Comparing vectors makes a failure print all four numbers at once.
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}),
                  (std::vector<int>{c.at.x, c.at.y, c.at.width, c.at.height}));
        EXPECT_STREQ(c.w->getProperty(c.property).toString(), c.text);
    }
    EXPECT_STREQ(newwin000->getProperty("titleString").toString(), "Quolvane Ver.1.02");
    // 600 x 420 is also the size the widening test restores.
    EXPECT_EQ(newwin000->getProperty("width").toInt(), 600);
    EXPECT_EQ(newwin000->getProperty("height").toInt(), 420);
    EXPECT_STREQ(newwork_000->getProperty("labelString").toString(), "コピー回数分お待ち下さい...");
    EXPECT_STREQ(newfile_001->getProperty("maskFileName").toString(), "nc,ncd");
}

// The menus are sorted by their x position so the texts are compared in the order shown left to
// right, whatever order the list was written in.
TEST_F(MainWindow, MenuBarReadsFileSettingsCalculatorHelp) {
    std::vector<WSCbase*> menus = {newpull_001, newpull_002, newpull_003, newpull_044};
    std::sort(menus.begin(), menus.end(),
              [](WSCbase* a, WSCbase* b) { return wstest::geometry(a).x < wstest::geometry(b).x; });
    std::vector<std::string> shown;
    for (WSCbase* m : menus) shown.push_back(wstest::shownTextUtf8(m));
    // The shown texts are UTF-8, whatever the execution character set.
    auto utf8 = [](const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); };
    EXPECT_EQ(shown, (std::vector<std::string>{utf8(u8"ファイル(F)"), utf8(u8"設定(S)"), utf8(u8"計算機(C)"),
                                               utf8(u8"ヘルプ(H)")}));
}

TEST_F(MainWindow, FieldsKeepAtMostTheirLengthAndTheInputMethodAsBuilt) {
    struct Case {
        WSCbase* field;
        int maxLength;
        int inputMethod;
    };
    const Case cases[] = {
        {newvifi_001, 255, 1},  // path
        {newvifi_000, 17, 0},   // pitch
        {newvifi_016, 17, 0},   // origin
        {newvifi_025, 17, 0},   // factor
        {newvifi_050, 64, 1},   // angle
        {newvifi_019, 64, 1},   // offset
        {newvifi_007, 64, 1},   // copy count
        {newvifi_013, 64, 1},   // retract height
    };
    // 300 characters exceed every limit in the table, the largest being 255, so each field must
    // cut the text to exactly its maxLength. The earlier text is restored afterwards so later
    // tests see it unchanged.
    const std::string longText(300, '7');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->getInstanceName());
        const std::string before = qtest::text(c.field);
        qtest::setText(c.field, longText);
        EXPECT_EQ(qtest::text(c.field), longText.substr(0, c.maxLength));
        // enableFep must be 1 for the path, angle, offset, count and height fields and 0 for the
        // coordinate and factor fields, as listed.
        EXPECT_EQ(c.field->getProperty("enableFep").toInt(), c.inputMethod);
        qtest::setText(c.field, before);
    }
}

// Children of a tab form, by the page (1-based) they belong to.
struct Paging {
    // The form whose "value" picks the page.
    WSCindexForm* form;
    // The widget at pages[i] must be shown exactly when the form's value is i, counting from 0.
    std::vector<std::vector<WSCbase*>> pages;
};

// Every widget of every page is checked, not only those of the shown page. The failure message
// names the widget, the shown page and the form.
void expectOnlyPageShown(const Paging& p, int shownPage) {
    for (std::size_t page = 0; page < p.pages.size(); ++page)
        for (WSCbase* w : p.pages[page])
            EXPECT_EQ(w->isShownEffectively(), static_cast<int>(page) == shownPage)
                << w->getInstanceName() << " with page " << shownPage << " of " << p.form->getInstanceName();
}

TEST_F(MainWindow, EachMainPageShowsExactlyItsWidgets) {
    const Paging main = {newinde_001,
                         {{newtfor_000, newinde_002, newvifi_000, newvlab_030, newvbtn_000},
                          {newtfor_001, newradi_022, newinde_026, newtfor_046, newvifi_017, newvlab_025, newvbtn_030},
                          {newradi_004, newtfor_017, newinde_023, newvifi_019, newvbtn_024},
                          {newinde_000, newradi_001, newvbtn_003, newvlab_043}}};
    for (int page : {1, 2, 3, 0}) {
        // Pages are clicked in the order 1, 2, 3, 0, ending on the first page. The form's value
        // must follow each click.
        wstest::clickTab(newinde_001, page);
        wstest::processEvents();
        EXPECT_EQ(qtest::value(newinde_001), page);
        expectOnlyPageShown(main, page);
    }
    // The settings reader pages by "value" alone.
    showPage(newinde_001, 2);
    expectOnlyPageShown(main, 2);
}

TEST_F(MainWindow, EachSubPageShowsExactlyItsWidgets) {
    struct Case {
        int mainPage;
        Paging sub;
    };
    // Each sub tab form is checked while its main page is shown. It is paged by click to 1 and
    // back to 0, then by "value" to 1, and is left on 0.
    const Case cases[] = {
        {0, {newinde_002, {{newvbtn_000}, {newvifi_007, newvlab_013, newvbtn_002}}}},
        {1, {newinde_026, {{newvbtn_030}, {newvifi_035, newvlab_042, newvbtn_053}}}},
        {2, {newinde_023, {{newvbtn_024}, {newvbtn_025}}}},
        {3, {newinde_000, {{newradi_001, newvbtn_003, newvlab_043}, {newtfor_002, newvifi_012, newvbtn_028}}}},
    };
    for (const Case& c : cases) {
        showPage(newinde_001, c.mainPage);
        for (int sub : {1, 0}) {
            wstest::clickTab(c.sub.form, sub);
            wstest::processEvents();
            EXPECT_EQ(qtest::value(c.sub.form), sub);
            expectOnlyPageShown(c.sub, sub);
        }
        showPage(c.sub.form, 1);
        expectOnlyPageShown(c.sub, 1);
        showPage(c.sub.form, 0);
    }
    // A sub-page's widgets are hidden with the main page that holds them.
    showPage(newinde_001, 0);
    // With main page 0 shown, newvbtn_030 from page 1's sub form is hidden even though its own sub
    // page is the current one. newvbtn_000 on page 0 stays shown.
    EXPECT_FALSE(newvbtn_030->isShownEffectively());
    EXPECT_TRUE(newvbtn_000->isShownEffectively());
}

// The three fields of each frame form a ring. Tab, Return and Down move to the next field, and Up
// moves to the previous one, where (i + 2) % 3 takes X back to Z.
TEST_F(MainWindow, FocusMovesRoundEachCoordinateFrame) {
    struct Frame {
        int mainPage;
        int unitSubPage;
        WSCbase* fields[3];  // X, Y, Z
    };
    const Frame frames[] = {
        {0, 0, {newvifi_000, newvifi_003, newvifi_004}},
        {1, 0, {newvifi_016, newvifi_017, newvifi_018}},
        {3, 1, {newvifi_012, newvifi_024, newvifi_025}},
    };
    for (const Frame& f : frames) {
        showPage(newinde_001, f.mainPage);
        // Only the unit frame needs sub page 1 of newinde_000. The other frames set it to 0, its
        // start-up page.
        showPage(newinde_000, f.unitSubPage);
        for (int i = 0; i < 3; ++i) {
            WSCbase* field = f.fields[i];
            WSCbase* next = f.fields[(i + 1) % 3];
            WSCbase* previous = f.fields[(i + 2) % 3];
            const std::pair<wstest::Key, WSCbase*> moves[] = {
                {wstest::Tab, next}, {wstest::Return, next}, {wstest::Down, next}, {wstest::Up, previous}};
            for (const auto& [key, target] : moves) {
                // Focus is set again before each key, so each move starts from the field under
                // test and not from where the last key left it.
                wstest::setFocus(field);
                wstest::key(field, key);
                wstest::processEvents();
                EXPECT_TRUE(wstest::hasFocus(target))
                    << "key " << key << " in " << field->getInstanceName() << " should reach " << target->getInstanceName();
            }
        }
    }
}

TEST_F(MainWindow, WideningStretchesBarPathAndTabFormButNotTheCopyFrame) {
    struct Case {
        WSCbase* w;
        wstest::Rect built;
        wstest::Rect widened;  // window 800 x 500
    };
    // Growing the window by 200 x 80 widens the menu bar, path field and both tab forms by 200,
    // and the tab forms also grow 80 higher. The open button, copy frame and pitch frame keep
    // their built rectangles.
    const Case cases[] = {
        {newmenu_000, {0, 0, 600, 28}, {0, 0, 800, 28}},
        {newvifi_001, {80, 35, 500, 30}, {80, 35, 700, 30}},
        {newinde_001, {20, 190, 560, 210}, {20, 190, 760, 290}},
        {newinde_000, {20, 40, 520, 150}, {20, 40, 720, 230}},
        {newvbtn_001, {20, 35, 50, 30}, {20, 35, 50, 30}},
        {newtfor_029, {15, 70, 565, 105}, {15, 70, 565, 105}},
        {newtfor_000, {20, 30, 230, 160}, {20, 30, 230, 160}},
    };
    auto expectAt = [](WSCbase* w, const wstest::Rect& at) {
        const wstest::Rect r = wstest::geometry(w);
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), (std::vector<int>{at.x, at.y, at.width, at.height}))
            << w->getInstanceName();
    };
    wstest::resize(newwin000, 800, 500);
    wstest::processEvents();
    for (const Case& c : cases) expectAt(c.w, c.widened);
    // Shrinking back must restore every built rectangle, which also leaves the window as later
    // tests expect.
    wstest::resize(newwin000, 600, 420);
    wstest::processEvents();
    for (const Case& c : cases) expectAt(c.w, c.built);
}

// Probes bound under the procedure names of the menus: each records its name.
std::vector<std::string> probed;
template <int I>
void probe(WSCbase*);
// The order must match menuOf in bindProbes, since the same index picks the name and the menu.
const char* const kProbeNames[] = {"ncopen", "isexit", "new_ep", "write", "reset", "inst", "reinst",
                                   "use",    "ver",    "lice",   "runcal", "excal"};
template <int I>
void probe(WSCbase*) {
    probed.push_back(kProbeNames[I]);
}
template <int... I>
void bindProbes(std::integer_sequence<int, I...>) {
    // The file menu takes the first three names, the settings menu the next four, the help menu
    // three and the calculator menu the last two, twelve in all.
    WSCbase* const menuOf[] = {newpull_001, newpull_001, newpull_001, newpull_002, newpull_002, newpull_002,
                               newpull_002, newpull_003, newpull_003, newpull_003, newpull_044, newpull_044};
    (menuOf[I]->addProcedureV(kProbeNames[I], "probe", probe<I>, WSEV_NONE), ...);
}

TEST_F(MainWindow, MenuItemsRunOnlyTheBindingsOfTheirProcedureName) {
    // A function-local static binds the probes once per process, so a repeated run of this test
    // does not add a second binding under each name.
    static const bool bound = (bindProbes(std::make_integer_sequence<int, 12>()), true);
    ASSERT_TRUE(bound);
    // Every file dialog is answered with 0 and its path left untouched.
    wstest::setFileDialogResponder([](const std::string&, std::string&) { return 0L; });
    struct Case {
        WSCpulldownMenu* menu;
        const char* label;
        const char* procName;
        const char* firstBox;  // of the procedure behind the name, if it shows one
    };
    // "Quolvaneを終わる(X)" ends the process and is left out.
    const Case cases[] = {
        {newpull_001, "NCファイルを開く(O)", "ncopen", nullptr},
        {newpull_002, "最後に保存した状態へ戻す(R)", "reset", "ユーザー設定ファイルを読み込みますか？"},
        {newpull_002, "保存(W)", "write", "ユーザー(起動時)設定ファイルを書き換えてよろしいですか？"},
        {newpull_002, "一旦リセット(I)", "inst", "デフォルト設定ファイルを読み込みますか？"},
        {newpull_002, "完全リセット(A)", "reinst", "完全にインストール時へ戻します。"},
        {newpull_044, "起動(P)", "runcal", nullptr},
        {newpull_044, "終了(E)", "excal", nullptr},
        {newpull_003, "使い方(U)", "use", nullptr},
        {newpull_003, "バージョン(V)", "ver", nullptr},
        {newpull_003, "ライセンス(L)", "lice", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        qtest::Boxes boxes;  // answers No to every question
        probed.clear();
        ASSERT_TRUE(wstest::chooseMenuItem(c.menu, c.label));
        wstest::processEvents();
        // Exactly one name must be recorded: the item ran the probe bound under its own procedure
        // name and none of the other probes on the same menu.
        EXPECT_EQ(probed, std::vector<std::string>{c.procName});
        if (c.firstBox) {
            ASSERT_FALSE(boxes.texts().empty());
            // The first box shows that the real procedure behind the name ran as well as the
            // probe.
            EXPECT_EQ(boxes.texts()[0], c.firstBox);
        }
        OkOpe();
    }
    // runcal is chosen before excal, so newwin001 must end up hidden.
    EXPECT_FALSE(newwin001->isShownEffectively());
    // No item names "new_ep"; nor does a click on a menu title run a menu procedure.
    probed.clear();
    for (WSCbase* m : {newpull_001, newpull_002, newpull_003, newpull_044}) {
        // Press and release are sent straight to each menu title, and none of them may record a
        // probe.
        m->execProcedure(WSEV_MOUSE_PRESS);
        m->execProcedure(WSEV_MOUSE_RELEASE);
    }
    EXPECT_TRUE(probed.empty());
    EXPECT_FALSE(wstest::chooseMenuItem(newpull_001, "new_ep"));
    wstest::setFileDialogResponder(nullptr);
}

// How many procedures a click on the widget started: message boxes and file dialogs.
int reactions(WSCbase* target) {
    // Counts message boxes plus file dialogs from one left click. It then removes its responder
    // and runs OkOpe, so the next call starts from the same state.
    qtest::Boxes boxes;
    int dialogs = 0;
    wstest::setFileDialogResponder([&dialogs](const std::string&, std::string&) {
        ++dialogs;
        return 0L;
    });
    wstest::click(target, wstest::Left);
    wstest::processEvents();
    wstest::setFileDialogResponder(nullptr);
    OkOpe();
    return static_cast<int>(boxes.calls().size()) + dialogs;
}

TEST_F(MainWindow, ALockedContainerSilencesTheProceduresInsideIt) {
    struct Case {
        WSCbase* locked;
        int mainPage;
        WSCbase* target;
        bool reactsLocked;  // the target lies outside the locked widget
    };
    // A container with "det" set to 0 must silence the procedures of every widget inside it,
    // however deep, while a widget outside it still reacts. The sibling-frame row shows that the
    // lock is limited to the locked widget's own children.
    const Case cases[] = {
        {newinde_001, 0, newvlab_030, false},  // pith (press) in a frame of the tab form
        {newinde_001, 3, newvlab_043, false},  // wayh (press) in the sub-tab form of page 4
        {newtfor_029, 0, newvlab_028, false},  // combh (release) in the check group of the copy frame
        {newtfor_003, 0, newvlab_028, true},   // a sibling frame does not lock it
        {newvbtn_001, 0, newvbtn_001, false},  // ncopen (release) on "開く"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target->getInstanceName());
        showPage(newinde_001, c.mainPage);
        // The target must react before locking, so a silent target after locking really shows the
        // lock and not a target that never reacts.
        EXPECT_GT(reactions(c.target), 0);
        c.locked->setProperty("det", WSCvariant(0));
        EXPECT_EQ(reactions(c.target) > 0, c.reactsLocked);
        // "det" is set back to 1 in every row, so the next row and later tests start unlocked.
        c.locked->setProperty("det", WSCvariant(1));
    }
}

TEST_F(MainWindow, ALockedMenuBarOffersNoItem) {
    qtest::Boxes boxes;
    newmenu_000->setProperty("det", WSCvariant(0));
    // With the bar locked, no item can be chosen at all, and no box may appear.
    EXPECT_FALSE(wstest::chooseMenuItem(newpull_003, "バージョン(V)"));
    newmenu_000->setProperty("det", WSCvariant(1));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(MainWindow, WidgetsOfAHiddenPageRunNothing) {
    showPage(newinde_001, 0);
    // newvlab_034 sits on main page index 1: with page 0 shown a click runs nothing, and once its
    // page is shown the same click must react.
    EXPECT_EQ(reactions(newvlab_034), 0);  // axih on page 2
    showPage(newinde_001, 1);
    EXPECT_GT(reactions(newvlab_034), 0);
}

}  // namespace
