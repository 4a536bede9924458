/*
 * Moves the saved reward into total_reward, shows it, and pays it once more if the rewarded
 * video's callback runs. Closing the popup gives up that extra payment and shows an interstitial.
 */
#include "game/garage/economy/earnings_popup.h"

#include "engine/core/text_format.h"
#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/garage/menu.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

using Services::AdPlacement;
using Services::AdsService;

void EarningsPopup::ShowRacingResults() {
    total_reward = SaveBridge::GetIntOP(keys::kTotalReward, 0);
    // Cleared as soon as it is read, so the same earnings are not shown again on the next visit.
    SaveBridge::SetIntOP(keys::kTotalReward, 0);

    const auto show = [this](std::string_view path, std::int64_t coins) {
        racing_results->At(path).Require<ui::Text>().text = "+ " + FormatGrouped(coins) + " C";
    };
    show("info/reward", total_reward);
    // Doubled in 64 bits, since twice a large int would overflow.
    show("info/yes/double_reward", std::int64_t{2} * total_reward);
    racing_results->SetActive(true);
}

void EarningsPopup::CloseRacingResults() {
    total_reward = 0;
    racing_results->SetActive(false);
    AdsService::ShowInterstitial(AdPlacement::CloseRacingResultInterstitial);
}

void EarningsPopup::Double_Reward() {
    AdsService::ShowRewardedVideo(AdPlacement::DoubleRaceReward, "double_reward",
                                  menu_.Guard([this] { Double_Rewarded(); }));
}

void EarningsPopup::Double_Rewarded() {
    // Adds one more share, not two. The exchange leaves 0 behind, so a repeated callback adds
    // nothing.
    menu_.AddCashToBank(std::exchange(total_reward, 0));
    racing_results->SetActive(false);
}

} // namespace sidestreet
