// Key ".3": the number at the start of the result rewritten with three decimals.
#include <cstdlib>

#include "calc/calcprocs.h"
#include "calc/k_calc.h"
#include "calc/newwin001.h"

void cad3(WSCbase*) {
    const WSCvariant result = newvifi_064->getProperty("labelString");
    const double value = std::strtod(result.toString(), nullptr);  // 0.0 where no number stands
    newvifi_064->setProperty("labelString", WSCvariant(FixedText(value, 3)));
}

namespace {
const WSCfunctionRegister op("cad3", cad3);
}
