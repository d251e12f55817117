// Start-up: what the static objects prepare, the order in which the queued
// handlers and the initialize procedure run, and the procedure registry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "calc/calcprocs.h"
#include "calc/newwin001.h"
#include "core/qv.h"
#include "platform/wsapp.h"
#include "support/fixture.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

// A second run of this program starts with another template in its working
// folder; the variable names which. Its handler is queued before the start-up
// runs, so it changes the template before the initialize procedure reads it.
constexpr char kSecondRun[] = "QUOLVANE_STARTUP_TEMPLATE";

// The calculator window was shown when the settings were saved.
void templateWithCalculatorShown() {
    // Keeps default.ini up to its first "$6" and appends "$6\n#1=1\n", so section 6, item 1 (the
    // calculator window's "vis") reads as 1; if there is no "$6", find gives npos and the whole
    // file is kept before the new section.
    const std::string ini = qtest::readFile("default.ini");
    qtest::writeFile("default.ini", ini.substr(0, ini.find("$6")) + "$6\n#1=1\n");
}
// No settings file at all: the window keeps what its builder set.
void noTemplate() { std::remove("default.ini"); }

// Runs during static initialization, before main; with the variable unset nothing is queued and
// secondRun stays empty, so the DISABLED tests stop at their first assertion in an ordinary run.
const std::string secondRun = [] {
    const char* mode = std::getenv(kSecondRun);
    if (!mode) return std::string();
    // Any value other than "calculator", such as "none", queues noTemplate.
    WSGIappDev()->setInitHandler(std::string(mode) == "calculator" ? templateWithCalculatorShown : noTemplate);
    return std::string(mode);
}();

// Runs the disabled test of that name in a second run of this program.
void expectSecondRunPasses(const char* mode, const char* test) {
    // readlink writes no terminating NUL, so one byte is kept free for it; a failed ASSERT returns
    // from this helper at once.
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // The command has the form QUOLVANE_STARTUP_TEMPLATE=calculator 'program'
    // --gtest_also_run_disabled_tests --gtest_filter=Startup.DISABLED_CalculatorShown, with all
    // output sent to second-run.log in the current working folder; the quotes keep a path with
    // spaces whole.
    const std::string command = std::string(kSecondRun) + "=" + mode + " '" + self +
                                "' --gtest_also_run_disabled_tests --gtest_filter=Startup." + test +
                                " > second-run.log 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = qtest::readFile("second-run.log");
    EXPECT_EQ(status, 0) << log;
    // An exit status of 0 alone would also come from a filter that matched nothing ("0 tests"), so
    // the log must show exactly one passed test.
    EXPECT_NE(log.find("[  PASSED  ] 1 test."), std::string::npos) << log;
}

// These are the values that the AppClass constructor in ui/Quolvane.cpp sets before any window
// exists.
TEST(Startup, ToolkitIsPreparedBeforeTheWindows) {
    EXPECT_STREQ(WSGIappDev()->getInstanceName(), "Quolvane");
    EXPECT_EQ(WSGIappLocaleSet()->getDefaultEncoding(), 21);
}

// The expected heights match the first field of the second and third rows of the font table.
TEST(Startup, FontsAreLoadedBeforeTheWidgetsNameThem) {
    // Heights of font numbers 1 and 2 of the font table.
    EXPECT_EQ(wstest::fontPixelHeight(newvbtn_000), 15);
    EXPECT_EQ(wstest::fontPixelHeight(newvlab_005), 17);
    EXPECT_EQ(wstest::fontPixelHeight(newvlab_027), 15);
    EXPECT_NE(wstest::fontPixelHeight(newvbtn_001), 15) << "a widget without a font number keeps the default";
}

// newinde_001 is the main tab page item of settings section 1, which the first run reads from the
// shipped default.ini.
TEST(Startup, MainWindowIsShownAndTheCalculatorBuiltHidden) {
    EXPECT_TRUE(newwin000->isShownEffectively());
    ASSERT_NE(newwin001, nullptr);
    EXPECT_FALSE(newwin001->isShownEffectively());
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 0);
    EXPECT_EQ(qtest::value(newinde_001), 0);
}

TEST(Startup, HandlerGivenAfterStartRunsAtOnce) {
    // Static, so the lambda can use it without a capture.
    static int runs = 0;
    // Start-up has already run, so the handler runs inside setInitHandler and runs is 1 when the
    // call returns.
    WSGIappDev()->setInitHandler([] { ++runs; });
    EXPECT_EQ(runs, 1);
}

// The initialize procedure runs after both builders: a saved setting that
// shows the calculator window takes effect at start-up.
TEST(Startup, SavedCalculatorWindowIsShownAtStart) {
    expectSecondRunPasses("calculator", "DISABLED_CalculatorShown");
}

// The DISABLED_ prefix keeps this test out of ordinary runs. Only the second run, started with
// --gtest_also_run_disabled_tests and the matching mode, runs it.
TEST(Startup, DISABLED_CalculatorShown) {
    ASSERT_EQ(secondRun, "calculator");
    ASSERT_NE(newwin001, nullptr);
    // The value comes from "#1=1": the value begins at byte 3 as "1\n", ReadIni drops its last
    // byte, and atoi gives 1.
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 1);
    EXPECT_TRUE(newwin001->isShownEffectively());
    EXPECT_TRUE(newwin000->isShownEffectively());
}

TEST(Startup, WithoutSettingsTheWindowShowsItsBuiltValues) {
    expectSecondRunPasses("none", "DISABLED_BuiltValues");
}

TEST(Startup, DISABLED_BuiltValues) {
    // With no default.ini, ReadIni cannot open the file and returns -1, so every widget keeps what
    // its builder set.
    ASSERT_EQ(secondRun, "none");
    struct Case {
        WSCbase* w;
        const char* property;
        const char* value;
    };
    // There is one case per settings item of ReadIni.cpp, in that table's order (26 in all). Each
    // uses the property that its kind maps to: labelString for text, value for numbers, vis for
    // the window.
    const Case cases[] = {
        {newvifi_001, "labelString", ""},  {newvifi_013, "labelString", "50"}, {newradi_014, "value", "1"},
        {newchec_026, "value", "1"},       {newinde_001, "value", "0"},        {newvifi_000, "labelString", "0"},
        {newvifi_003, "labelString", "0"}, {newvifi_004, "labelString", "0"},  {newvifi_007, "labelString", "1"},
        {newinde_002, "value", "0"},       {newvifi_016, "labelString", "0"},  {newvifi_017, "labelString", "0"},
        {newvifi_018, "labelString", "0"}, {newradi_022, "value", "3"},        {newvifi_050, "labelString", "90"},
        {newvifi_035, "labelString", "1"}, {newinde_026, "value", "0"},        {newradi_004, "value", "3"},
        {newvifi_019, "labelString", "0"}, {newinde_023, "value", "0"},        {newradi_001, "value", "1"},
        {newvifi_012, "labelString", "1"}, {newvifi_024, "labelString", "1"},  {newvifi_025, "labelString", "1"},
        {newinde_000, "value", "0"},       {newwin001, "vis", "0"},
    };
    // The values are compared as text, so a number item's 1 is expected as "1"; the instance name
    // shows which widget failed.
    for (const Case& c : cases)
        EXPECT_STREQ(c.w->getProperty(c.property).toString(), c.value) << c.w->getInstanceName();
    EXPECT_TRUE(newtfor_000->isShownEffectively());
    EXPECT_FALSE(newtfor_001->isShownEffectively());
}

// Only the addresses of these two functions are compared, so their bodies are empty.
void first(WSCbase*) {}
void second(WSCbase*) {}

TEST(Registry, RegisteringANameAgainReplacesItsFunction) {
    {
        // A registration lasts as long as its object. The second one replaces the function under
        // the same name, and once both objects are gone the name finds nothing.
        const WSCfunctionRegister a("probe_reg", first);
        EXPECT_EQ(WSCfunctionRegister::lookup("probe_reg"), first);
        const WSCfunctionRegister b("probe_reg", second);
        EXPECT_EQ(WSCfunctionRegister::lookup("probe_reg"), second);
    }
    EXPECT_EQ(WSCfunctionRegister::lookup("probe_reg"), nullptr);
}

TEST(Registry, LookupIsExactAndCaseSensitive) {
    // Case changes, spaces before or after, a prefix, other names and the empty string must all
    // miss.
    for (const char* name : {"Wini", "wini ", " wini", "win", "write", "WINI", ""})
        EXPECT_EQ(WSCfunctionRegister::lookup(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(WSCfunctionRegister::lookup("wini"), wini);
}

TEST(Registry, EveryProcedureIsRegisteredUnderItsOwnName) {
    struct Entry {
        const char* name;
        WSCprocFn fn;
    };
// #f turns the identifier into text, so each function is looked up under its own name.
#define ENTRY(f) Entry{#f, f}
    const Entry entries[] = {
        ENTRY(readini), ENTRY(wini),   ENTRY(reini),  ENTRY(defset), ENTRY(reinst), ENTRY(ncopen), ENTRY(isexit),
        ENTRY(qv),      ENTRY(use),    ENTRY(ver),    ENTRY(lice),   ENTRY(pith),   ENTRY(axih),   ENTRY(offh),
        ENTRY(wayh),    ENTRY(combh),  ENTRY(para_m), ENTRY(revo_m), ENTRY(symm_m), ENTRY(unit),   ENTRY(figu),
        ENTRY(para_c),  ENTRY(revo_c), ENTRY(symm_c), ENTRY(in00),   ENTRY(out00),  ENTRY(in03),   ENTRY(out03),
        ENTRY(in04),    ENTRY(out04),  ENTRY(in07),   ENTRY(out07),  ENTRY(in16),   ENTRY(out16),  ENTRY(in17),
        ENTRY(out17),   ENTRY(in18),   ENTRY(out18),  ENTRY(in35),   ENTRY(out35),  ENTRY(in50),   ENTRY(out50),
        ENTRY(in19),    ENTRY(out19),  ENTRY(in12),   ENTRY(out12),  ENTRY(in24),   ENTRY(out24),  ENTRY(in25),
        ENTRY(out25),   ENTRY(in01),   ENTRY(out01),  ENTRY(in13),   ENTRY(out13),  ENTRY(runcal), ENTRY(excal),
        ENTRY(in47),    ENTRY(out47),  ENTRY(ca0),    ENTRY(ca1),    ENTRY(ca2),    ENTRY(ca3),    ENTRY(ca4),
        ENTRY(ca5),     ENTRY(ca6),    ENTRY(ca7),    ENTRY(ca8),    ENTRY(ca9),    ENTRY(cap),    ENTRY(cam),
        ENTRY(cab),     ENTRY(cad),    ENTRY(calb),   ENTRY(carb),   ENTRY(cade),   ENTRY(caac),   ENTRY(cad3),
        ENTRY(cadot),   ENTRY(cacopy), ENTRY(cae),    ENTRY(k_calc),
    };
#undef ENTRY
    // The count makes sure that no row has been dropped from the table.
    EXPECT_EQ(std::size(entries), 81u);
    for (const Entry& e : entries) EXPECT_EQ(WSCfunctionRegister::lookup(e.name), e.fn) << e.name;
}

}  // namespace
