// The rotation's line rewriting on arbitrary NC text, about every axis.
// Header: byte 0 picks the axis (bits 0-1; 0 is out of range), the angle
// (bits 2-4) and the origin (bits 5-7); byte 1 the mode and a cancel point.
#include <iterator>

#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

constexpr const char* kAngles[] = {"90", "180", "270", "30", "-45.5", "0", "360.0004", "abc"};

struct Origin {
    const char *x, *y, *z;
};

constexpr Origin kOrigins[] = {
    {"0", "0", "0"}, {"10.5", "-3", "2.25"}, {"-100", "0.0005", "7"}, {"1e9", "-1e9", "0"},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t b = data[0];
    fuzz::SetValue(newradi_022, b & 3);
    fuzz::SetText(newvifi_050, kAngles[(b >> 2) & 7]);
    const Origin& o = kOrigins[(b >> 5) % std::size(kOrigins)];
    fuzz::SetText(newvifi_016, o.x);
    fuzz::SetText(newvifi_017, o.y);
    fuzz::SetText(newvifi_018, o.z);
    const fuzz::RunControl c = fuzz::Control(data[1], "rm", "rc");
    fuzz::CheckTransformation(fuzz::Body(data, size, 2), c.tag.c_str(), [&] { return RevoCpy(c.index, c.mode); });
    return 0;
}
