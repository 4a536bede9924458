#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/common/prize.h"

namespace sidestreet::LootboxMechanic {

/// What a box that is being opened still owes the player, kept in the save so that quitting in the middle of an
/// opening loses nothing that was paid for: the prize on show, if one is, and as many of the box's remaining prizes as
/// it has attempts left to draw.
class OwedBox {
public:
    static constexpr std::string_view OWED_BOX_PPK = "boxPrizesPending";

    static void Remember(const Data::Box& box, int attemptsLeft, const std::optional<Prize>& shown);
    static void Forget();
    /// Draws what is owed and forgets it. The prizes come back without their icons, which only a view needs.
    static std::vector<Prize> Take();
};

} // namespace sidestreet::LootboxMechanic
