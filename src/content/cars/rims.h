#pragma once

#include <string_view>

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

inline constexpr int kRimCount = 12;

std::string_view RimName(int rim);

/// Fills `set` with the rims, the first one active, and then the tyre. A wheel has radius 1 and width 1 and faces +x.
void AddRimSet(Node& set);

} // namespace sidestreet::content
