// Values a widget property has while nothing set it.
#pragma once

#include <string_view>

#include "platform/impl.h"

namespace ws {

WSCvariant defaultValue(Kind kind, std::string_view prop, const std::string& instanceName);

}  // namespace ws
