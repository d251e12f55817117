// The settings reader on an arbitrary settings file, then a save and a
// reload of what it loaded.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "platform/testing.h"
#include "ui/procs.h"
#include "ui/settings.h"

namespace {

std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (int i = 0; i < kSettingCount; ++i) values.push_back(SettingValue(SettingItems()[i]));
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::Folder() + "/fuzz.ini";
    fuzz::WriteFile(path, fuzz::Body(data, size, 0));
    fuzz::TakeBoxCount();
    // A read never brings a value that the length test refuses.
    fuzz::Check(ReadIni("fuzz.ini") == 1, "a readable settings file was not read to its end");
    fuzz::Check(fuzz::TakeBoxCount() == 0, "reading a settings file showed a box");

    // Whatever was loaded is saved and loaded back unchanged.
    const std::vector<std::string> loaded = Values();
    fuzz::AnswerYes(true);
    wini(nullptr);
    fuzz::AnswerYes(false);
    fuzz::Check(fuzz::TakeBoxCount() == 1, "saving showed more than its question");
    fuzz::Check(ReadIni(kUserIni) == 1, "a saved settings file was not read to its end");
    fuzz::Check(Values() == loaded, "settings saved and loaded back came back different");
    std::remove(kUserIni);
    fuzz::Check(fuzz::ControlsSensitive(), "saving left the main controls locked");
    // Showing and hiding the calculator window posts events that the event
    // loop would handle; without one they pile up.
    wstest::processEvents();
    return 0;
}
