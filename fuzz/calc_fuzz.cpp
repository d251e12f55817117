// The calculator on an arbitrary expression field: "=", ".3", then one key
// of the field editor at an arbitrary cursor.
// Header: byte 0 picks the key, byte 1 the cursor position.
#include <cstring>
#include <iterator>

#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "calc/newwin001.h"
#include "fuzz/harness.h"

namespace {

// The characters the buttons give, and two that no button gives.
constexpr char kKeys[] = "0123456789+-*/().DAX\x82";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string body = fuzz::Body(data, size, 2);
    fuzz::SetText(newvifi_047, body.c_str());
    fuzz::SetText(newvifi_064, "0");
    const std::string expression = newvifi_047->getProperty("labelString").toString();

    cae(nullptr);
    fuzz::Check(expression == newvifi_047->getProperty("labelString").toString(), "\"=\" changed the expression");
    fuzz::Check(newwin001->getProperty("det").toInt() == 1, "\"=\" left the calculator insensitive");
    fuzz::Check(fuzz::ControlsSensitive(), "\"=\" left the main controls locked");
    const CalcRun run = Calculate(expression);
    fuzz::Check(!run.hasResult || run.result.size() <= 255, "a result text longer than 255 characters");

    cad3(nullptr);
    newvifi_047->setProperty("cursorPos", WSCvariant(static_cast<int>(data[1])));
    PrintC(kKeys[data[0] % (sizeof kKeys - 1)]);
    fuzz::Check(fuzz::ControlsSensitive(), "the field editor left the main controls locked");
    fuzz::TakeBoxCount();
    return 0;
}
