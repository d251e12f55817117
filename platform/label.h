// Texts shown by labels and buttons.
#pragma once

#include <QString>

#include "platform/wsbase.h"

namespace ws {

// "labelString" as shown: at most "maxLength" characters.
QString shownLabel(WSCbase* owner);

}  // namespace ws
