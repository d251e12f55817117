// The linking of the input and one copy file, both arbitrary NC text.
// Header: byte 0 picks the tag (bits 0-1), the link speed (bit 2), the
// retract height (bits 3-5) and the count (bits 6-7: 1 links the input
// alone); byte 1 a cancel point (bits 2-4); byte 2 where the rest is split
// into the input and the copy file.
#include <iterator>

#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

constexpr const char* kTags[] = {"pc", "rc", "sc", "pc"};
constexpr const char* kHeights[] = {"50", "50.0", "-5", "abc", "0.0005", "1e12", "-1e300", ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t b = data[0];
    const char* tag = kTags[b & 3];
    fuzz::SetValue(newradi_014, (b & 4) ? 2 : 1);
    fuzz::SetText(newvifi_013, kHeights[(b >> 3) & 7]);
    const int count = (b >> 6) == 1 ? 0 : 1;
    fuzz::Control(static_cast<uint8_t>(data[1] & ~3), tag, "");

    const std::string body = fuzz::Body(data, size, 3);
    const size_t split = body.size() * data[2] / 255;
    const std::string input = body.substr(0, split);
    const std::string copy = body.substr(split);
    const std::string copyPath = fuzz::WorkFile((std::string("1") + tag).c_str());
    const std::string linkedPath = fuzz::WorkFile(tag);

    fuzz::ClearFolder();
    fuzz::WriteFile(fuzz::InputPath(), input);
    fuzz::WriteFile(copyPath, copy);
    fuzz::SetText(newvifi_001, fuzz::InputPath().c_str());
    // The copies leave the progress dialog shown and the controls locked.
    newwork_000->setProperty("vis", WSCvariant(1));
    NgOpe();
    fuzz::TakeBoxCount();

    const int result = CombF(tag, count);
    const int shown = fuzz::TakeBoxCount();
    fuzz::EndRun();

    fuzz::Check(fuzz::ReadFile(fuzz::InputPath()) == input, "the input file was changed");
    fuzz::Check(fuzz::ReadFile(copyPath) == copy, "the copy file was changed");
    if (result == 1) {
        const std::string linked = fuzz::ReadFile(linkedPath);
        const std::string end = "M30\r\n%\r\n";
        fuzz::Check(linked.size() >= end.size() && linked.compare(linked.size() - end.size(), end.size(), end) == 0,
                    "a linked file that does not end with M30 and %");
        fuzz::Check(shown == 0, "success with a message box");
    } else {
        fuzz::Check(result == -1, "a result other than 1 or -1");
        fuzz::Check(shown == 1, "a failure without exactly one box");
    }
    return 0;
}
