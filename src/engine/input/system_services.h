#pragma once

#include <string>

// What the game asks of the system besides its input.
namespace sidestreet {

/// Where this user's saves belong; empty when the system cannot say.
std::string UserDataFolder();
/// Hands an address to the system's browser or store, and returns at once: false when it could not be handed over.
bool OpenUrl(const std::string& url);

} // namespace sidestreet
