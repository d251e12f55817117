// The main window with every page and sub-page shown, as the user meets it:
// each shows exactly its own widgets, and every text of a label, a button, a
// radio or check item and a tab fits its widget in the font it is drawn
// with. The windows are also rendered to PNG files in screenshots/ beside
// this program, for a person to look at.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/newwin001.h"
#include "core/qv.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

namespace {

std::string screenshotFolder() {
    const std::string dir = qtest::testProgramFolder() + "/screenshots";
    mkdir(dir.c_str(), 0755);
    return dir;
}

void render(WSCbase* window, const std::string& name) {
    const std::string file = screenshotFolder() + "/" + name + ".png";
    EXPECT_TRUE(wstest::renderToPng(window, file.c_str())) << file;
}

// Every text drawn by a shown widget of the window fits the room its widget gives it.
void expectTextsFit(WSCbase* window) {
    for (WSCbase* w : wstest::descendants(window)) {
        if (!w->isShownEffectively()) continue;
        for (const wstest::TextFit& f : wstest::textFits(w)) {
            EXPECT_LE(f.neededWidth, f.roomWidth) << w->getInstanceName() << " \"" << f.text << "\" is cut";
            EXPECT_LE(f.neededHeight, f.roomHeight) << w->getInstanceName() << " \"" << f.text << "\" is cut";
        }
    }
}

// The widgets placed directly on each page of each tab form, by 1-based page.
using Pages = std::vector<std::vector<WSCbase*>>;
std::map<WSCbase*, Pages> pageWidgets() {
    return {
        {newinde_001,
         {{newtfor_000, newinde_002},
          {newtfor_001, newradi_022, newinde_026, newtfor_046},
          {newradi_004, newtfor_017, newinde_023},
          {newinde_000}}},
        {newinde_002, {{newvbtn_000}, {newvbtn_002, newvifi_007, newvlab_013}}},
        {newinde_026, {{newvbtn_030}, {newvifi_035, newvlab_042, newvbtn_053}}},
        {newinde_023, {{newvbtn_024}, {newvbtn_025}}},
        {newinde_000, {{newradi_001, newvbtn_003, newvlab_043}, {newtfor_002, newvbtn_028}}},
    };
}

// Whether the widget belongs on the screen with these pages chosen: it, and
// every widget above it that stands on a page, stand on the page shown.
bool belongsShown(WSCbase* w, const std::map<WSCbase*, Pages>& pages, const std::map<WSCbase*, int>& chosen) {
    for (; w; w = w->getParent()) {
        auto form = pages.find(w->getParent());
        if (form == pages.end()) continue;
        const std::vector<WSCbase*>& onPage = form->second[static_cast<std::size_t>(chosen.at(form->first))];
        if (std::find(onPage.begin(), onPage.end(), w) == onPage.end()) return false;
    }
    return true;
}

TEST(Screenshot, EachPageAndSubPageShowsItsOwnWidgetsWithTheirTextsWhole) {
    struct Page {
        const char* name;
        WSCindexForm* sub;
        const char* subNames[2];
    };
    const Page pages[] = {
        {"parallel", newinde_002, {"move", "copy"}},
        {"rotation", newinde_026, {"move", "copy"}},
        {"mirror", newinde_023, {"move", "copy"}},
        {"unit", newinde_000, {"unit", "scale"}},
    };
    const std::map<WSCbase*, Pages> onPages = pageWidgets();
    // Every widget placed on a tab form is listed on one of its pages.
    for (const auto& [form, formPages] : onPages) {
        std::size_t listed = 0;
        for (const auto& page : formPages) listed += page.size();
        std::size_t children = 0;
        for (WSCbase* w : wstest::descendants(form)) children += w->getParent() == form;
        EXPECT_EQ(listed, children) << form->getInstanceName();
    }
    const std::vector<WSCbase*> dialogs = {newfile_001, newwork_000};
    for (int p = 0; p < 4; ++p) {
        wstest::clickTab(newinde_001, p);
        for (int s : {1, 0}) {
            wstest::clickTab(pages[p].sub, s);
            wstest::processEvents();
            SCOPED_TRACE(std::string(pages[p].name) + " " + pages[p].subNames[s]);
            std::map<WSCbase*, int> chosen = {{newinde_001, p}};
            for (const Page& page : pages) chosen[page.sub] = qtest::value(page.sub);
            for (WSCbase* w : wstest::descendants(newwin000)) {
                const bool isDialog = std::find(dialogs.begin(), dialogs.end(), w) != dialogs.end();
                EXPECT_EQ(w->isShownEffectively(), !isDialog && belongsShown(w, onPages, chosen))
                    << w->getInstanceName();
            }
            expectTextsFit(newwin000);
            render(newwin000, std::string("main-") + pages[p].name + "-" + pages[p].subNames[s]);
        }
    }
    wstest::clickTab(newinde_001, 0);
}

// The measure sees a cut text: a label given more text than its width holds.
TEST(Screenshot, ATextWiderThanItsLabelIsFoundCut) {
    const std::string built = qtest::text(newvlab_049);
    qtest::setText(newvlab_049, "時計回りに時計回りに");
    const std::vector<wstest::TextFit> fits = wstest::textFits(newvlab_049);
    qtest::setText(newvlab_049, built);
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_GT(fits[0].neededWidth, fits[0].roomWidth);
    EXPECT_LE(fits[0].neededHeight, fits[0].roomHeight);
}

TEST(Screenshot, CalculatorTextsAreWhole) {
    newwin001->setProperty("vis", WSCvariant(1));
    wstest::processEvents();
    expectTextsFit(newwin001);
    render(newwin001, "calculator");
    newwin001->setProperty("vis", WSCvariant(0));
}

}  // namespace
