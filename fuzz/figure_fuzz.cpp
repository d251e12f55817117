// The unit and scale change on arbitrary NC text.
// Header: byte 0 picks the output format (bit 0), the tag (bit 1) and the
// factors (bits 2-7); byte 1 a cancel point (bits 2-4; no copy mode here).
#include <iterator>

#include "core/qv.h"
#include "fuzz/harness.h"

namespace {

struct Factors {
    point f;
    int cycle;  // runs after which the change comes round to nothing; 0: it never does
};

constexpr Factors kFactors[] = {
    {{1, 1, 1}, 1},        {{25.4, 25.4, 25.4}, 0}, {{0.03937007874015748, 0.03937007874015748, 0.03937007874015748}, 0},
    {{2, 2, 1}, 0},        {{1, 2, 1}, 0},          {{0, 0, 0}, 1},
    {{-1, -1, -1}, 2},     {{1e6, 1e6, 1e6}, 0},    {{1e-9, 1e-9, 1e-9}, 0},
    {{1e308, 1, 1e308}, 0},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t b = data[0];
    const int format = b & 1;
    const char* tag = (b & 2) ? "fig" : "uni";
    const Factors& factors = kFactors[(b >> 2) % std::size(kFactors)];
    const fuzz::RunControl c = fuzz::Control(static_cast<uint8_t>(data[1] & ~3), tag, "");
    const auto run = [&] { return Figure(format, factors.f, tag); };
    const auto first = fuzz::CheckTransformation(fuzz::Body(data, size, 2), tag, run);
    if (first && !c.cancels && factors.cycle)
        fuzz::CheckCycle(*first, tag, run, factors.cycle, 1, "changing a changed program back changed it");
    return 0;
}
