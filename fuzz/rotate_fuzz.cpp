// The rotation's line rewriting on arbitrary NC text, about every axis.
// Header: byte 0 picks the axis (bits 0-1; 0 is out of range), the angle
// (bits 2-4) and the origin (bits 5-7); byte 1 the mode and a cancel point.
#include <iterator>

#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

struct Angle {
    const char* text;
    int cycle;       // runs after which the turn comes round to nothing; 0: it never does exactly
    bool copy1Only;  // the cycle holds for copy 1 only (copy n turns n times the angle)
};

// 360.0004 is a turn of nothing; twice or three times it (0.0008, 0.0012
// degrees) is a real turn.
constexpr Angle kAngles[] = {
    {"90", 4, false}, {"180", 2, false}, {"270", 4, false},     {"30", 0, false},
    {"-45.5", 0, false}, {"0", 1, false}, {"360.0004", 1, true}, {"abc", 1, false},
};

struct Origin {
    const char *x, *y, *z;
    bool whole;  // in whole micrometres, so that quarter turns about it are exact
};

constexpr Origin kOrigins[] = {
    {"0", "0", "0", true}, {"10.5", "-3", "2.25", true}, {"-100", "0.0005", "7", false}, {"1e9", "-1e9", "0", true},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t b = data[0];
    fuzz::SetValue(newradi_022, b & 3);
    const Angle& angle = kAngles[(b >> 2) & 7];
    fuzz::SetText(newvifi_050, angle.text);
    const Origin& o = kOrigins[(b >> 5) % std::size(kOrigins)];
    fuzz::SetText(newvifi_016, o.x);
    fuzz::SetText(newvifi_017, o.y);
    fuzz::SetText(newvifi_018, o.z);
    const fuzz::RunControl c = fuzz::Control(data[1], "rm", "rc");
    const auto run = [&] { return RevoCpy(c.index, c.mode); };
    const auto first = fuzz::CheckTransformation(fuzz::Body(data, size, 2), c.tag.c_str(), run);
    if (first && !c.cancels && angle.cycle && o.whole && (c.index == 0 || !angle.copy1Only))
        fuzz::CheckCycle(*first, c.tag.c_str(), run, angle.cycle, 4,
                         "turning a rotated program a whole turn changed it");
    return 0;
}
