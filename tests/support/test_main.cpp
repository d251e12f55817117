// Entry of every test program: the real application on Qt's offscreen
// platform, started in a fresh working folder that holds the shipped
// default.ini, as the program is run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/qv.h"
#include "support/fixture.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);

    char tmpl[] = "/tmp/quolvane-test-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir || chdir(dir) != 0) return 2;
    qtest::writeFile("default.ini", qtest::readFile(QUOLVANE_SOURCE_DIR "/data/default.ini"));

    {
        qtest::Boxes startup;  // answers any start-up box
        wstest::startApplication(argc, argv);
    }
    OkOpe();

    int rc = RUN_ALL_TESTS();
    if (chdir("/tmp") == 0) {
        std::string cmd = std::string("rm -rf '") + dir + "'";
        if (std::system(cmd.c_str()) != 0) rc = rc ? rc : 0;
    }
    return rc;
}
