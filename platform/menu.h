// Pull-down menus of the menu bar.
#pragma once

#include <QMenu>

#include "platform/wsbase.h"

namespace ws {

// The menu opened by a pull-down menu widget; null for other widgets.
QMenu* menuOf(WSCbase* pulldown);

}  // namespace ws
