/*
 * Answers the version query with whatever SIDESTREET_VERSION expands to at compile time.
 */
#include "engine/core/device.h"

namespace sidestreet {

std::string_view Device::Version() {
    return SIDESTREET_VERSION;
}

} // namespace sidestreet
