// Renders the main window with every page and sub-page shown, to PNG files in
// screenshots/ beside this program, for comparing the layout by eye.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/qv.h"
#include "support/fixture.h"
#include "ui/newwin000.h"

namespace {

std::string screenshotFolder() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
    dir = dir.substr(0, dir.rfind('/')) + "/screenshots";
    mkdir(dir.c_str(), 0755);
    return dir;
}

void showPage(WSCindexForm* form, int page) {
    form->setProperty("value", WSCvariant(static_cast<unsigned char>(page)));
}

TEST(Screenshot, MainWindowWithEachPageAndSubPage) {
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
    const std::string dir = screenshotFolder();
    for (int p = 0; p < 4; ++p) {
        showPage(newinde_001, p);
        for (int s = 0; s < 2; ++s) {
            showPage(pages[p].sub, s);
            wstest::processEvents();
            const std::string file = dir + "/main-" + pages[p].name + "-" + pages[p].subNames[s] + ".png";
            EXPECT_TRUE(wstest::renderToPng(newwin000, file.c_str())) << file;
            EXPECT_GT(qtest::readFile(file).size(), 1000u) << file;
        }
        showPage(pages[p].sub, 0);
    }
    showPage(newinde_001, 0);
}

}  // namespace
