#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

/// A debug line, unless the stored "prints" has switched them off.
inline void Print(std::string_view line) {
    if (SaveBridge::GetIntOP("prints", 0) == 0) Log::Debug("{}", line);
}

} // namespace sidestreet
