// The parallel shift's line rewriting on arbitrary NC text.
// Header: byte 0 picks the pitches, byte 1 the mode and a cancel point.
#include <iterator>

#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

struct Pitch {
    const char *x, *y, *z;
};

constexpr Pitch kPitches[] = {
    {"0", "0", "0"},           {"10", "0", "0"},       {"1.5", "-2.25", "0.001"},
    {"10", "-5", "0.5"},       {"-0.0005", "0.0005", "abc"}, {"2147483.647", "-2147483.648", "0"},
    {"99999999", "0", "-1e300"}, {"1e308", "1e308", "1e308"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const Pitch& p = kPitches[data[0] % std::size(kPitches)];
    fuzz::SetText(newvifi_000, p.x);
    fuzz::SetText(newvifi_003, p.y);
    fuzz::SetText(newvifi_004, p.z);
    const fuzz::RunControl c = fuzz::Control(data[1], "pm", "pc");
    fuzz::CheckTransformation(fuzz::Body(data, size, 2), c.tag.c_str(), [&] { return ParaCpy(c.index, c.mode); });
    return 0;
}
