// The mirror's line rewriting on arbitrary NC text, in every plane.
// Header: byte 0 picks the plane (bits 0-1; 0 is out of range) and the offset
// (bits 2-4); byte 1 the mode and a cancel point.
#include <iterator>

#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

constexpr const char* kOffsets[] = {"0", "12.5", "-3", "0.0005", "abc", "1e9", "-2147483.648", "1e308"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t b = data[0];
    fuzz::SetValue(newradi_004, b & 3);
    fuzz::SetText(newvifi_019, kOffsets[(b >> 2) % std::size(kOffsets)]);
    const fuzz::RunControl c = fuzz::Control(data[1], "sm", "sc");
    const auto run = [&] { return SymmCpy(c.index, c.mode); };
    const auto first = fuzz::CheckTransformation(fuzz::Body(data, size, 2), c.tag.c_str(), run);
    if (first && !c.cancels)
        fuzz::CheckCycle(*first, c.tag.c_str(), run, 2, 4, "mirroring a mirrored program twice changed it");
    return 0;
}
