// "変換" on the sub-page 単位: one work file in the unit chosen in the method group.
#include <iterator>

#include "core/qv.h"
#include "ui/move.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

struct Method {
    int format;     // 1: millimetres with three decimals; 0: integer micrometres
    double factor;  // for X, Y and Z alike
};

// By the 1-based "value" of the method group; any other value is the first method.
constexpr Method kMethods[] = {
    {0, 1.0},                  // to micrometres
    {1, 1.0},                  // to millimetres
    {0, 25.4},                 // inches to millimetres
    {0, 0.03937007874015748},  // millimetres to inches: 1/25.4
};

int ChangeUnit() {
    const unsigned long v = newradi_001->getProperty("value").toULong();
    const Method m = (v >= 1 && v <= std::size(kMethods)) ? kMethods[v - 1] : kMethods[0];
    return Figure(m.format, point{m.factor, m.factor, m.factor}, "uni");
}

const WSCfunctionRegister op("unit", unit);

}  // namespace

void unit(WSCbase*) { RunMove(ChangeUnit, 46); }
