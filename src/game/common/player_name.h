#pragma once

#include <string>

namespace sidestreet {

/// Characters that the garage's name field takes.
inline constexpr int kPlayerNameLength = 18;

/// The saved "PlayerName" as the name field would take it: a damaged save may hold a name of any size or bytes, which
/// would otherwise reach every label, room and message that shows it.
std::string SavedPlayerName();

} // namespace sidestreet
