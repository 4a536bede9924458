#pragma once

#include <string_view>

namespace sidestreet::platform {

/// The answer to a service's dependency check.
enum class Availability { Available, Unavailable };

constexpr std::string_view ToString(Availability status) {
    return status == Availability::Available ? "Available" : "Unavailable";
}

} // namespace sidestreet::platform
