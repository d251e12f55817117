// The parallel shift's line rewriting on arbitrary NC text.
// Header: byte 0 picks the pitches, byte 1 the mode and a cancel point.
#include <iterator>
#include <string>

#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

struct Pitch {
    const char *x, *y, *z;
    bool whole;  // in whole micrometres, so that a shift and its opposite cancel exactly
};

constexpr Pitch kPitches[] = {
    {"0", "0", "0", true},          {"10", "0", "0", true},
    {"1.5", "-2.25", "0.001", true}, {"10", "-5", "0.5", true},
    {"-0.0005", "0.0005", "abc", false}, {"2147483.647", "-2147483.648", "0", true},
    {"99999999", "0", "-1e300", true},   {"1e308", "1e308", "1e308", true},
};

std::string Opposite(const char* pitch) { return pitch[0] == '-' ? pitch + 1 : std::string("-") + pitch; }

void SetPitch(const std::string& x, const std::string& y, const std::string& z) {
    fuzz::SetText(newvifi_000, x.c_str());
    fuzz::SetText(newvifi_003, y.c_str());
    fuzz::SetText(newvifi_004, z.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const Pitch& p = kPitches[data[0] % std::size(kPitches)];
    SetPitch(p.x, p.y, p.z);
    const fuzz::RunControl c = fuzz::Control(data[1], "pm", "pc");
    const auto run = [&] { return ParaCpy(c.index, c.mode); };
    const auto first = fuzz::CheckTransformation(fuzz::Body(data, size, 2), c.tag.c_str(), run);
    if (!first || c.cancels || !p.whole) return 0;

    // Shifted back and forth again, a shifted program comes out as it was.
    SetPitch(Opposite(p.x), Opposite(p.y), Opposite(p.z));
    const auto back = fuzz::CheckTransformation(*first, c.tag.c_str(), run);
    SetPitch(p.x, p.y, p.z);
    if (!back) return 0;
    const auto again = fuzz::CheckTransformation(*back, c.tag.c_str(), run);
    if (again) fuzz::Check(*again == *first, "shifting a shifted program back and forth changed it");
    return 0;
}
