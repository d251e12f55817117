// Widgets: tab paging, sensitivity and mouse procedures, anchors, groups,
// pull-down menus.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/impl.h"
#include "platform/sjis.h"
#include "platform/testing.h"
#include "platform/wsapp.h"
#include "platform/wswidgets.h"

namespace {

// Shift-JIS form of a UTF-8 text, as the system passes texts.
std::string sj(const char* utf8) { return ws::toSjis(QString::fromUtf8(utf8)); }

using Props = std::initializer_list<std::pair<const char*, WSCvariant>>;

// A shown test window; widgets made in it are destroyed children first.
class Widgets : public ::testing::Test {
protected:
    // Builds the main window through make, so the fixture owns it and destroys it last. The log is
    // cleared here because it is a static that outlives each test, and earlier entries would
    // otherwise remain.
    void SetUp() override {
        window_ = make<WSCmainWindow>(nullptr, "ptest_win", {{"exit", 0L}, {"width", 400L}, {"height", 300L}});
        log().clear();
    }
    // Widgets are popped from the back, so those made later (children are always made after their
    // parent) are destroyed before their parents, and the window goes last.
    void TearDown() override {
        while (!owned_.empty()) owned_.pop_back();
    }
    // Every widget in these tests is made here: constructed, initialized, given its properties in
    // listed order, then kept in owned_. The returned raw pointer stays valid until TearDown.
    template <class W>
    W* make(WSCbase* parent, const char* name, Props props) {
        auto w = std::make_unique<W>(parent, name);
        W* raw = w.get();
        // Properties are applied only after initialize().
        raw->initialize();
        for (const auto& [prop, value] : props) raw->setProperty(prop, value);
        owned_.push_back(std::move(w));
        return raw;
    }
    void show() {
        window_->setVisible(1);
        wstest::processEvents();
    }
    // This is a function-local static so that record and recordStatus, which are passed to
    // addProcedureV as plain function pointers, can reach it without an object.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    static void record(WSCbase* w) { log().push_back(w->getInstanceName()); }
    // Appends the widget's instance name and the current mouse status. A right-button press on the
    // help label logs "ptest_help 1024" below.
    static void recordStatus(WSCbase* w) {
        log().push_back(std::string(w->getInstanceName()) + " " + std::to_string(WSGIappMouse()->getMouseStatus()));
    }

    WSCbase* window_ = nullptr;

private:
    // Kept in creation order; TearDown depends on this order.
    std::vector<std::unique_ptr<WSCbase>> owned_;
};

TEST_F(Widgets, UnsetPropertiesHaveTheirDefaults) {
    auto* label = make<WSCvlabel>(window_, "ptest_label", {});
    auto* field = make<WSCvifield>(window_, "ptest_fielddef", {});
    auto* tabs = make<WSCindexForm>(window_, "ptest_tabsdef", {});
    const struct {
        WSCbase* w;
        const char* prop;
        long value;
    } rows[] = {
        {label, "x", 0},         {label, "y", 0},         {label, "width", 100}, {label, "height", 30},
        {label, "vis", 0},       {label, "det", 1},       {label, "maxLength", 64}, {field, "maxLength", 64},
        {field, "enableFep", 1}, {tabs, "value", 0},      {window_, "exit", 0},
    };
    // Checks each widget's unset property against its default value.
    for (const auto& row : rows)
        EXPECT_EQ(row.w->getProperty(row.prop).toLong(), row.value) << row.w->getInstanceName() << " " << row.prop;
    EXPECT_STREQ(label->getProperty("labelString").toString(), "");
    EXPECT_STREQ(label->getProperty("name").toString(), "ptest_label");
    // Built directly, neither through make nor initialized. It reads exit 1, unlike window_, whose
    // exit is set to 0 in SetUp.
    WSCmainWindow fresh(nullptr, "ptest_fresh");
    EXPECT_EQ(fresh.getProperty("exit").toLong(), 1);
}

TEST_F(Widgets, TabFormShowsOnlyThePageChildren) {
    auto* tabs = make<WSCindexForm>(window_, "ptest_tabs",
                                    {{"menuItems", "one,two,three"}, {"width", 300L}, {"height", 200L}, {"vis", 1L}});
    std::vector<WSCbase*> kids;
    // The kids' userValue is 1, 2, 2, 3 and 0. A tab value v shows the kids whose userValue is v +
    // 1, so the kid with userValue 0 is never shown.
    for (long page : {1L, 2L, 2L, 3L, 0L})
        kids.push_back(make<WSCvlabel>(tabs, ("ptest_kid" + std::to_string(kids.size())).c_str(),
                                       {{"userValue", page}, {"vis", 1L}, {"y", 30L}}));
    show();
    auto shown = [&] {
        std::vector<int> out;
        for (WSCbase* k : kids) out.push_back(k->isShownEffectively());
        return out;
    };
    // At value 0 only kid0 (page 1) is shown.
    EXPECT_EQ(shown(), (std::vector<int>{1, 0, 0, 0, 0}));
    wstest::clickTab(static_cast<WSCindexForm*>(tabs), 1);
    EXPECT_EQ(tabs->getProperty("value").toLong(), 1);
    // Tab 1 shows page 2, which holds kid1 and kid2.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 1, 0, 0}));
    tabs->setProperty("value", 2L);
    EXPECT_EQ(shown(), (std::vector<int>{0, 0, 0, 1, 0}));
    // A value with no tab shows the first page and reads 0; every tab still works.
    for (long bad : {9L, -1L, 3L}) {
        tabs->setProperty("value", bad);
        EXPECT_EQ(shown(), (std::vector<int>{1, 0, 0, 0, 0})) << bad;
        EXPECT_EQ(tabs->getProperty("value").toLong(), 0) << bad;
        // Clicking tab 2 and then tab 0 from the fallback state must still move the value.
        for (int page : {2, 0}) {
            wstest::clickTab(static_cast<WSCindexForm*>(tabs), page);
            EXPECT_EQ(tabs->getProperty("value").toLong(), page) << bad;
        }
        EXPECT_EQ(shown(), (std::vector<int>{1, 0, 0, 0, 0})) << bad;
        // The bad value is set again, then tab 1 is clicked, to check that a click works straight
        // from the fallback.
        tabs->setProperty("value", bad);
        wstest::clickTab(static_cast<WSCindexForm*>(tabs), 1);
        EXPECT_EQ(shown(), (std::vector<int>{0, 1, 1, 0, 0})) << bad;
    }
}

TEST_F(Widgets, DetZeroOnAContainerSilencesMouseProceduresInside) {
    auto* frame = make<WSCtform>(window_, "ptest_frame", {{"titleString", "f"}, {"width", 300L}, {"height", 150L},
                                                          {"vis", 1L}});
    auto* help = make<WSCvlabel>(frame, "ptest_help", {{"labelString", "(?)"}, {"x", 10L}, {"y", 20L}, {"vis", 1L}});
    auto* button = make<WSCvbtn>(frame, "ptest_btn", {{"labelString", "go"}, {"x", 10L}, {"y", 60L}, {"vis", 1L}});
    help->addProcedureV("h", "h", recordStatus, WSEV_MOUSE_PRESS);
    button->addProcedureV("b", "b", record, WSEV_MOUSE_RELEASE);
    button->addProcedureV("b2", "b2", record, WSEV_MOUSE_RELEASE);
    button->addProcedureV("bp", "bp", record, WSEV_MOUSE_PRESS);
    show();

    // The right release on help logs nothing, since help has only a press procedure. The press on
    // the button runs bp, and its release runs both b and b2, in the order they were added.
    wstest::press(help, wstest::Right);
    wstest::release(help, wstest::Right);
    wstest::press(button, wstest::Left);
    EXPECT_EQ(log(), (std::vector<std::string>{"ptest_help 1024", "ptest_btn"}));
    wstest::release(button, wstest::Left);
    EXPECT_EQ(log(), (std::vector<std::string>{"ptest_help 1024", "ptest_btn", "ptest_btn", "ptest_btn"}));

    log().clear();
    // det 0 on the frame makes the button effectively insensitive. Neither clicks nor a direct
    // execProcedure then log anything, for help or the button.
    frame->setProperty("det", 0L);
    EXPECT_FALSE(button->isSensitiveEffectively());
    wstest::click(help, wstest::Right);
    wstest::click(button, wstest::Left);
    button->execProcedure(WSEV_MOUSE_RELEASE);
    EXPECT_TRUE(log().empty());

    // With det back on, hiding help is enough to stop even a direct execProcedure.
    frame->setProperty("det", 1L);
    help->setProperty("vis", 0L);
    help->execProcedure(WSEV_MOUSE_PRESS);
    EXPECT_TRUE(log().empty());
}

TEST_F(Widgets, AReleaseCountsOnlyOverTheWidgetPressed) {
    auto* go = make<WSCvbtn>(window_, "ptest_go", {{"labelString", "go"}, {"x", 10L}, {"y", 10L}, {"vis", 1L}});
    auto* field = make<WSCvifield>(window_, "ptest_away", {{"x", 10L}, {"y", 60L}, {"vis", 1L}});
    auto* other = make<WSCvbtn>(window_, "ptest_other", {{"labelString", "o"}, {"x", 150L}, {"y", 10L}, {"vis", 1L}});
    for (WSCbase* w : std::initializer_list<WSCbase*>{go, field, other}) w->addProcedureV("r", "r", record, WSEV_MOUSE_RELEASE);
    show();
    // Pressed on one widget, released over another or over no widget: called off.
    const struct {
        WSCbase* pressed;
        WSCbase* over;
    } away[] = {{go, field}, {go, other}, {field, go}, {go, window_}};
    for (const auto& row : away) {
        wstest::press(row.pressed, wstest::Left);
        wstest::releaseOver(row.pressed, row.over, wstest::Left);
    }
    EXPECT_TRUE(log().empty());
    // A right-button release over the pressed widget counts too; the release procedure does not
    // depend on the button.
    wstest::press(go, wstest::Right);
    wstest::releaseOver(go, go, wstest::Right);
    wstest::press(field, wstest::Left);
    wstest::releaseOver(field, field, wstest::Left);
    EXPECT_EQ(log(), (std::vector<std::string>{"ptest_go", "ptest_away"}));
}

// A focused button takes Space, Enter and Return as a release over it.
TEST_F(Widgets, KeysOnAFocusedButtonRunItsReleaseProcedure) {
    auto* go = make<WSCvbtn>(window_, "ptest_go", {{"labelString", "go"}, {"x", 10L}, {"y", 10L}, {"vis", 1L}});
    go->addProcedureV("r", "r", record, WSEV_MOUSE_RELEASE);
    show();
    QWidget* button = go->impl()->widget();
    button->setFocus();
    // Each of these three keys logs one release. The A key after them logs nothing.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(button, key);
    QTest::keyClick(button, Qt::Key_A);
    EXPECT_EQ(log(), (std::vector<std::string>{"ptest_go", "ptest_go", "ptest_go"}));
}

// A window cannot be made smaller than it was first shown.
TEST_F(Widgets, AWindowKeepsItsFirstSizeAsItsLeast) {
    show();
    // Asking for 200x100, smaller than the first-shown 400x300, leaves the size at 400x300.
    wstest::resize(window_, 200, 100);
    const wstest::Rect r = wstest::geometry(window_);
    EXPECT_EQ((std::vector<int>{r.width, r.height}), (std::vector<int>{400, 300}));
}

TEST_F(Widgets, AnchoredWidgetsFollowTheWindowSize) {
    auto* both = make<WSCvifield>(window_, "ptest_both", {{"x", 80L}, {"y", 35L}, {"width", 300L}, {"vis", 1L},
                                                          {"anchorLeftFlag", 1L}, {"anchorRightFlag", 1L},
                                                          {"anchorLeft", 80L}, {"anchorRight", 20L}});
    auto* right = make<WSCvbtn>(window_, "ptest_right", {{"x", 300L}, {"y", 200L}, {"width", 50L}, {"vis", 1L},
                                                         {"anchorRightFlag", 1L}, {"anchorBottomFlag", 1L}});
    auto* fixed = make<WSCvlabel>(window_, "ptest_fixed", {{"x", 15L}, {"y", 70L}, {"vis", 1L}});
    show();
    // Widened by 100 and heightened by 100. The field anchored on both sides stretches from x 80
    // to 20 short of the right edge: 500 - 80 - 20 = 400. The right/bottom button keeps its
    // distances: 500 - 50 - 50 = 400 and 400 - 70 - 30 = 300.
    wstest::resize(window_, 500, 400);
    const struct {
        WSCbase* w;
        wstest::Rect r;
    } rows[] = {
        {both, {80, 35, 400, 30}},
        {right, {400, 300, 50, 30}},  // distances 50 right and 70 bottom from the built size
        {fixed, {15, 70, 100, 30}},
    };
    for (const auto& row : rows) {
        wstest::Rect g = wstest::geometry(row.w);
        EXPECT_EQ((std::vector<int>{g.x, g.y, g.width, g.height}),
                  (std::vector<int>{row.r.x, row.r.y, row.r.width, row.r.height}))
            << row.w->getInstanceName();
    }
}

TEST_F(Widgets, RadioAndCheckGroupValues) {
    auto* radio = make<WSCradioGroup>(window_, "ptest_radio",
                                      {{"menuItems", "a,b"}, {"value", 2UL}, {"orientation", 0L}, {"vis", 1L}});
    auto* check = make<WSCcheckGroup>(window_, "ptest_check", {{"menuItems", "x,y,z"}, {"value", 5UL}, {"vis", 1L}});
    EXPECT_EQ(radio->getProperty("value").toLong(), 2);
    EXPECT_EQ(check->getProperty("value").toLong(), 5);
    // The radio group has two items, so 0, 3 and -1 name none of them, and each reads back as 0.
    for (long none : {0L, 3L, -1L}) {
        radio->setProperty("value", none);
        EXPECT_EQ(radio->getProperty("value").toLong(), 0) << none;
    }
    radio->setProperty("value", 1UL);
    EXPECT_EQ(radio->getProperty("value").toLong(), 1);
    // The check group's value 0 reads back as 0.
    check->setProperty("value", 0UL);
    EXPECT_EQ(check->getProperty("value").toLong(), 0);
}

// A label in a check group that repeats the end of an item's text stands
// over that end, so that a press on the item's "(?)" reaches the label; any
// other label stands where its coordinates say.
TEST_F(Widgets, ALabelRepeatingTheEndOfAnItemStandsOverIt) {
    auto* check = make<WSCcheckGroup>(window_, "ptest_check",
                                      {{"x", 10L}, {"y", 10L}, {"width", 160L}, {"height", 70L},
                                       {"menuItems", sj("削除する(?)").c_str()}, {"menuItemHeight", 33L}, {"vis", 1L}});
    // Placed over the item's "(?)", the end of its label text.
    auto* mark = make<WSCvlabel>(check, "ptest_mark",
                                 {{"x", 120L}, {"y", 23L}, {"width", 30L}, {"height", 25L}, {"labelString", "(?)"}, {"vis", 1L}});
    // Its text repeats no item's end, so it keeps its given coordinates.
    auto* other = make<WSCvlabel>(check, "ptest_other",
                                  {{"x", 120L}, {"y", 45L}, {"width", 30L}, {"height", 20L}, {"labelString", "!"}, {"vis", 1L}});
    show();
    QWidget* group = check->impl()->widget();
    auto* item = group->findChild<QCheckBox*>();
    ASSERT_NE(item, nullptr);
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    const QRect contents = item->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, item);
    const QFontMetrics metrics(item->font());
    // Finds the middle of the item's "(?)". The x is the contents' left edge plus the advance of
    // the text before "(?)" plus half the advance of "(?)". The y is the vertical centre of the
    // contents.
    const QPoint itemsMark = item->pos() + QPoint(contents.x() + metrics.horizontalAdvance(QString::fromUtf8("削除する")) +
                                                      metrics.horizontalAdvance("(?)") / 2,
                                                  contents.center().y());
    // The mark label has been moved over that spot, so a press there reaches it and not the check
    // box.
    EXPECT_EQ(group->childAt(itemsMark), mark->impl()->widget());
    EXPECT_EQ(other->impl()->widget()->geometry(), QRect(120, 45, 30, 20));
}

TEST_F(Widgets, MenuItemsRunTheirProcedureNameOnlyWhileTheBarIsSensitive) {
    auto* bar = make<WSCmenuArea>(window_, "ptest_bar", {{"width", 400L}, {"height", 28L}, {"vis", 1L}});
    auto* menu = make<WSCpulldownMenu>(bar, "ptest_menu",
                                       {{"labelString", sj("ファイル(F)")}, {"shortcut", "F"}, {"vis", 1L},
                                        {"menuItems", sj("開く(O):open:O:1,SP,終わる(X):quit:X:2")}});
    auto* pull = static_cast<WSCpulldownMenu*>(menu);
    menu->addProcedureV("open", "f1", record, WSEV_NONE);
    menu->addProcedureV("quit", "f2", recordStatus, WSEV_NONE);
    // A second procedure under "open", registered for mouse press. Choosing the item runs both
    // "open" procedures regardless of their event type, hence two log entries. "never" names no
    // item, so it never runs.
    menu->addProcedureV("open", "f3", record, WSEV_MOUSE_PRESS);
    menu->addProcedureV("never", "f4", record, WSEV_NONE);
    show();
    EXPECT_EQ(wstest::shownTextUtf8(menu), "ファイル(F)");
    EXPECT_TRUE(wstest::chooseMenuItem(pull, sj("開く(O)").c_str()));
    EXPECT_EQ(log(), (std::vector<std::string>{"ptest_menu", "ptest_menu"}));
    // The separator cannot be chosen, and an item cannot be chosen by its procedure name, only by
    // its shown text.
    EXPECT_FALSE(wstest::chooseMenuItem(pull, "SP"));
    EXPECT_FALSE(wstest::chooseMenuItem(pull, "open"));
    log().clear();
    // Making the bar insensitive blocks choosing an item from the menu it holds.
    bar->setProperty("det", 0L);
    EXPECT_FALSE(wstest::chooseMenuItem(pull, sj("開く(O)").c_str()));
    EXPECT_TRUE(log().empty());
}

TEST_F(Widgets, AltAndTheShortcutOpenTheMenuAndTheKeyChoosesAnItem) {
    auto* bar = make<WSCmenuArea>(window_, "ptest_bar2", {{"width", 400L}, {"height", 28L}, {"vis", 1L}});
    auto* menu = make<WSCpulldownMenu>(bar, "ptest_menu2",
                                       {{"labelString", sj("設定(S)")}, {"shortcut", "S"}, {"vis", 1L},
                                        {"menuItems", sj("戻す(R):reset:R:1,保存(W):write:W:2")}});
    menu->addProcedureV("write", "wini", record, WSEV_NONE);
    menu->addProcedureV("reset", "reini", recordStatus, WSEV_NONE);
    show();
    // The W press is queued before Alt+S, so that it reaches the popup once the menu is open. Only
    // the write item's procedure runs, which logs the menu's name once.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_W);
    });
    QTest::keyClick(window_->impl()->widget(), Qt::Key_S, Qt::AltModifier);
    wstest::processEvents();
    EXPECT_EQ(log(), (std::vector<std::string>{"ptest_menu2"}));
}

TEST_F(Widgets, LabelsShowAtMostMaxLengthCharacters) {
    auto* label = make<WSCvlabel>(window_, "ptest_short",
                                  {{"labelString", sj("逃げZ高さ")}, {"maxLength", 3L}});
    // maxLength counts characters, not Shift-JIS bytes: the two kanji and Z are shown.
    EXPECT_EQ(wstest::shownTextUtf8(label), "逃げZ");
    // The property keeps the full text; only what is shown is cut.
    EXPECT_EQ(label->getProperty("labelString").toString(), sj("逃げZ高さ"));
}

}  // namespace
