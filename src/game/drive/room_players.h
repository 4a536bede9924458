#pragma once

#include <string>
#include <string_view>

#include "game/drive/fwd.h"
#include "platform/rooms/room_types.h"

namespace sidestreet {

/// The copy of that player's car, or null.
Car* CarOf(platform::PlayerId player);

/// How this game shows the name that `player`'s car carries. Names are chosen freely, so when a player who came
/// earlier carries the same one (and this player, above all, its own), it is told apart as "Name (2)", "Name (3)"...
std::string ShownPlayerName(platform::PlayerId player, std::string_view name);

} // namespace sidestreet
