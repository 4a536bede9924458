/*
 * Searches the network views in the scene, either for another player's car or for earlier players
 * who carry the same name.
 */
#include "game/drive/room_players.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "game/car/car.h"
#include "game/common/player_name.h"
#include "platform/rooms/network_view.h"

namespace sidestreet {

using platform::NetworkView;

Car* CarOf(platform::PlayerId player) {
    Car* found = nullptr;
    World::ForEach<NetworkView>([&](NetworkView& view) {
        if (!view.IsMine() && view.owner() == player) found = view.node().Get<Car>();
    });
    return found;
}

std::string ShownPlayerName(platform::PlayerId player, std::string_view name) {
    if (name.empty()) return {};
    // The server numbers players in the order they come, and never gives a number twice.
    int earlier = name == SavedPlayerName() ? 1 : 0;
    // The local player's own view is skipped because its name was counted above. If players 2, 5
    // and 9 are all remote and called Max, player 9 finds two earlier and is shown as "Max (3)".
    World::ForEach<NetworkView>([&](NetworkView& view) {
        const Car* car = view.IsMine() || view.owner() >= player ? nullptr : view.node().Get<Car>();
        if (car && car->player_name == name) ++earlier;
    });
    return earlier == 0 ? std::string(name) : fmt::format("{} ({})", name, earlier + 1);
}

} // namespace sidestreet
