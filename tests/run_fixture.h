// What the tests of the window's procedures watch during a run: the progress
// dialog shown and hidden and the controls locked and unlocked, each with
// the number of boxes shown before it; whether the controls were locked at
// every progress update; and a cancel pressed at a chosen progress update.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/newwin001.h"
#include "platform/testing.h"
#include "platform/wswidgets.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

namespace qtest {

class RunWatch {
public:
    struct Event {
        std::string what;  // "shown", "hidden", "locked", "unlocked"
        std::size_t boxesBefore;
    };

    explicit RunWatch(const Boxes& boxes) : boxes_(boxes) {
        wstest::setPropertyObserver([this](WSCbase* w, const char* name, const WSCvariant& v) {
            const std::string n = name;
            if (w == newwork_000 && n == "vis") record(v.toInt() ? "shown" : "hidden");
            // The menu bar is the first of the five controls to be locked, the
            // "コピー時" frame the last to be unlocked.
            if (w == newmenu_000 && n == "det" && v.toInt() == 0) record("locked");
            if (w == newtfor_029 && n == "det" && v.toInt() == 1) record("unlocked");
        });
        wstest::setProgressObserver([this](unsigned short value) {
            if (value == 0) ++runsStarted;
            lockedAtEveryUpdate = lockedAtEveryUpdate && controlDet() == std::vector<int>{0, 0, 0, 0, 0};
            ++updates;
            return cancelWhen && cancelWhen(value);
        });
    }
    ~RunWatch() {
        wstest::setPropertyObserver(nullptr);
        wstest::setProgressObserver(nullptr);
    }
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    // Presses the dialog's cancel button at the update for which this is true.
    std::function<bool(unsigned short)> cancelWhen;
    int runsStarted = 0;  // transformations started (each sets the bar to 0 first)
    int updates = 0;
    bool lockedAtEveryUpdate = true;
    std::vector<Event> events;

    // The run ended by hiding the dialog and then unlocking, both after its last box.
    bool closedAfterLastBox() const {
        const std::size_t n = boxes_.calls().size();
        return events.size() >= 2 && events[events.size() - 2].what == "hidden" &&
               events[events.size() - 2].boxesBefore == n && events.back().what == "unlocked" &&
               events.back().boxesBefore == n;
    }
    // The dialog stayed on the screen until the closing box had been closed.
    bool shownUntilClosingBox() const {
        for (const Event& e : events)
            if (e.what == "hidden" && e.boxesBefore < boxes_.calls().size()) return false;
        return true;
    }
    bool dialogEverShown() const {
        for (const Event& e : events)
            if (e.what == "shown") return true;
        return false;
    }

private:
    void record(const char* what) { events.push_back({what, boxes_.calls().size()}); }
    const Boxes& boxes_;
};

// Shows the page of the main tab form and the page of its sub-tab form, as
// the user does by clicking their tabs.
inline void showPage(int page, WSCindexForm* subForm = nullptr, int subPage = 0) {
    wstest::clickTab(newinde_001, page);
    if (subForm) wstest::clickTab(subForm, subPage);
}

// The button of a procedure as the user reaches it: its page, its tab form
// and sub-page, the copy-count field of a copy run (null for a move and for
// the mirror's one copy), the tag of its work or linked file, and the number
// of the procedure's own closing text after a failure.
struct ProcButton {
    const char* name;
    int page;
    WSCindexForm* const* subForm;
    int subPage;
    WSCvbtn* const* button;
    WSCvifield* const* count;
    const char* tag;
    int failError;
};
inline const ProcButton kParaM{"para_m", 0, &newinde_002, 0, &newvbtn_000, nullptr, "pm", 3};
inline const ProcButton kRevoM{"revo_m", 1, &newinde_026, 0, &newvbtn_030, nullptr, "rm", 19};
inline const ProcButton kSymmM{"symm_m", 2, &newinde_023, 0, &newvbtn_024, nullptr, "sm", 33};
inline const ProcButton kUnit{"unit", 3, &newinde_000, 0, &newvbtn_003, nullptr, "uni", 46};
inline const ProcButton kFigu{"figu", 3, &newinde_000, 1, &newvbtn_028, nullptr, "fig", 45};
inline const ProcButton kParaC{"para_c", 0, &newinde_002, 1, &newvbtn_002, &newvifi_007, "pc", 6};
inline const ProcButton kRevoC{"revo_c", 1, &newinde_026, 1, &newvbtn_053, &newvifi_035, "rc", 31};
inline const ProcButton kSymmC{"symm_c", 2, &newinde_023, 1, &newvbtn_025, nullptr, "sc", 36};

// Shows the button's page and sub-page and clicks the button.
inline void press(const ProcButton& b) {
    showPage(b.page, *b.subForm, b.subPage);
    wstest::click(*b.button);
}

// What the user can do in the middle of a run: a box of the calculator ("="
// on an unmatched ")"), which the calculator closes with OkOpe, then a click
// on the button that started the run and a direct call of a run procedure.
// Returns the "det" of the five main controls right after the box.
inline std::vector<int> calculatorBoxAndSecondRun(WSCbase* button, void (*procedure)(WSCbase*)) {
    newwin001->setProperty("vis", WSCvariant(1));
    setText(newvifi_047, "1+2)");
    wstest::click(newvbtn_004);
    const std::vector<int> det = controlDet();
    wstest::click(button);
    procedure(nullptr);
    newwin001->setProperty("vis", WSCvariant(0));
    return det;
}

inline bool dialogShown() { return newwork_000->getProperty("vis").toInt() != 0; }

// A small NC program: a framed part with a rapid move, a feed move and a Z move.
inline constexpr char kPart[] =
    "%\n"
    "O0001\n"
    "G90G00X0Y0Z10.\n"
    "G01X10.Y5.F100\n"
    "Z-1.\n"
    "M30\n"
    "%\n";

// The parameters of every page, to known values: a shift along X by shiftX,
// a quarter turn about +Z through the origin, the mirror in the YZ plane
// at 0, micrometres, scale factors of 1.
inline void setPages(const char* shiftX) {
    for (WSCbase* w : std::initializer_list<WSCbase*>{newvifi_003, newvifi_004, newvifi_016, newvifi_017, newvifi_018,
                                                        newvifi_019})
        setText(w, "0");
    setText(newvifi_000, shiftX);
    setText(newvifi_050, "90");
    newradi_022->setProperty("value", WSCvariant(3UL));  // about +Z
    newradi_004->setProperty("value", WSCvariant(3UL));  // the YZ plane
    newradi_001->setProperty("value", WSCvariant(1UL));  // micrometres
    for (WSCbase* w : std::initializer_list<WSCbase*>{newvifi_012, newvifi_024, newvifi_025}) setText(w, "1");
}

}  // namespace qtest
