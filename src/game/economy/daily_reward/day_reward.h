/*
 * Groups coins, fuel and a prize; both counts start at 0.
 */
#pragma once

#include "game/common/prize.h"

namespace sidestreet::DailyReward {

struct DayReward {
    int coinsCount = 0;
    int fuelCount = 0;
    Prize specialPrize;
};

} // namespace sidestreet::DailyReward
