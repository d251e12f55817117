// Start-up: what the static objects prepare, the order in which the queued
// handlers and the initialize procedure run, and the procedure registry.
#include <gtest/gtest.h>
#include <unistd.h>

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

// Set for a second run of this program whose template says the calculator
// window was shown when the settings were saved.
constexpr char kCalculatorShownRun[] = "QUOLVANE_STARTUP_CALCULATOR_SHOWN";

// Queued before the start-up runs, so that it rewrites the template in the
// run's working folder before the initialize procedure reads it.
void templateWithCalculatorShown() {
    std::string ini = qtest::readFile("default.ini");
    const std::string shown = "$6\n#1=1\n";
    ini = ini.substr(0, ini.find("$6")) + shown;
    qtest::writeFile("default.ini", ini);
}
const bool calculatorShownQueued = [] {
    if (!std::getenv(kCalculatorShownRun)) return false;
    WSGIappDev()->setInitHandler(templateWithCalculatorShown);
    return true;
}();

TEST(Startup, ToolkitIsPreparedBeforeTheWindows) {
    EXPECT_STREQ(WSGIappDev()->getInstanceName(), "Quolvane");
    EXPECT_EQ(WSGIappLocaleSet()->getDefaultEncoding(), 21);
}

TEST(Startup, FontsAreLoadedBeforeTheWidgetsNameThem) {
    // Heights of font numbers 1 and 2 of the font table.
    EXPECT_EQ(wstest::fontPixelHeight(newvbtn_000), 15);
    EXPECT_EQ(wstest::fontPixelHeight(newvlab_005), 17);
    EXPECT_EQ(wstest::fontPixelHeight(newvlab_027), 15);
    EXPECT_NE(wstest::fontPixelHeight(newvbtn_001), 15) << "a widget without a font number keeps the default";
}

TEST(Startup, MainWindowIsShownAndTheCalculatorBuiltHidden) {
    EXPECT_TRUE(newwin000->isShownEffectively());
    ASSERT_NE(newwin001, nullptr);
    EXPECT_FALSE(newwin001->isShownEffectively());
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 0);
    EXPECT_EQ(qtest::value(newinde_001), 0);
}

TEST(Startup, HandlerGivenAfterStartRunsAtOnce) {
    static int runs = 0;
    WSGIappDev()->setInitHandler([] { ++runs; });
    EXPECT_EQ(runs, 1);
}

// The initialize procedure runs after both builders: a saved setting that
// shows the calculator window takes effect at start-up.
TEST(Startup, SavedCalculatorWindowIsShownAtStart) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    const std::string command = std::string(kCalculatorShownRun) + "=1 '" + self +
                                "' --gtest_also_run_disabled_tests --gtest_filter=Startup.DISABLED_SecondRun"
                                " > startup-second-run.log 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = qtest::readFile("startup-second-run.log");
    EXPECT_EQ(status, 0) << log;
    EXPECT_NE(log.find("[  PASSED  ] 1 test."), std::string::npos) << log;
}

TEST(Startup, DISABLED_SecondRun) {
    ASSERT_TRUE(calculatorShownQueued);
    ASSERT_NE(newwin001, nullptr);
    EXPECT_EQ(newwin001->getProperty("vis").toInt(), 1);
    EXPECT_TRUE(newwin001->isShownEffectively());
    EXPECT_TRUE(newwin000->isShownEffectively());
}

void first(WSCbase*) {}
void second(WSCbase*) {}

TEST(Registry, RegisteringANameAgainReplacesItsFunction) {
    {
        const WSCfunctionRegister a("probe_reg", first);
        EXPECT_EQ(WSCfunctionRegister::lookup("probe_reg"), first);
        const WSCfunctionRegister b("probe_reg", second);
        EXPECT_EQ(WSCfunctionRegister::lookup("probe_reg"), second);
    }
    EXPECT_EQ(WSCfunctionRegister::lookup("probe_reg"), nullptr);
}

TEST(Registry, LookupIsExactAndCaseSensitive) {
    for (const char* name : {"Wini", "wini ", " wini", "win", "write", "WINI", ""})
        EXPECT_EQ(WSCfunctionRegister::lookup(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(WSCfunctionRegister::lookup("wini"), wini);
}

TEST(Registry, EveryProcedureIsRegisteredUnderItsOwnName) {
    struct Entry {
        const char* name;
        WSCprocFn fn;
    };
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
    EXPECT_EQ(std::size(entries), 81u);
    for (const Entry& e : entries) EXPECT_EQ(WSCfunctionRegister::lookup(e.name), e.fn) << e.name;
}

}  // namespace
