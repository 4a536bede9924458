#pragma once

#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// Shows what the last drive earned, which is already in the bank, and offers as much again for a video.
class EarningsPopup {
public:
    explicit EarningsPopup(Menu& menu) : menu_(menu) {}

    void ShowRacingResults();
    void CloseRacingResults();
    void Double_Reward();

    Handle<Node> racing_results; // has the texts "info/reward" and "info/yes/double_reward"

private:
    void Double_Rewarded();

    Menu& menu_;
    int total_reward = 0; // coins
};

} // namespace sidestreet
