#include "game/drive/drift_scoring.h"

#include "engine/core/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/save_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr float kStrongAngle = 25; // degrees
constexpr int kHighestCombo = 50;
constexpr float kPointsPerStep = 0.13f;
constexpr float kPointsPerCoin = 10;

} // namespace

void DriftRun::Drift(float angle) {
    drift_timer = kGraceSeconds;
    if (std::abs(angle) > kStrongAngle) {
        if (!combo_gained && angle * last_drift_angle < 0) {
            drift_combo = std::min(drift_combo + 1, kHighestCombo);
            combo_gained = true;
        }
        last_drift_angle = angle;
    } else {
        combo_gained = false;
    }
    drift_score += drift_combo * kPointsPerStep;
}

void DriftScoring::DriftScore() {
    float& opacity = drift_score_group->opacity;
    float& fill = drift_combo_fill->fill_amount;
    if (drifting) {
        Drift(game_.car->drift_angle);
        drift_combo_text->text = "X" + std::to_string(drift_combo);
        drift_score_text->text = FormatGrouped(TruncateToInt(drift_score));
        Ease(opacity, 1, 0.15f);
        Ease(fill, 1, 0.2f);
        EaseScale(1, 0.2f);
        return;
    }

    combo_gained = false;
    EaseScale(0.8f, 0.15f);
    if (drift_timer > 0) {
        drift_timer -= kStep;
        Ease(fill, drift_timer / kGraceSeconds, 0.2f);
        Ease(opacity, 0.6f, 0.15f);
    } else {
        EndRun();
        fill = 0;
        Ease(opacity, 0, 0.15f);
    }
}

// Runs on every idle step, which also brings a race's reward into "TotalReward".
void DriftScoring::EndRun() {
    total_drift_score += drift_score;
    if (!game_.LevelIsOnNow()) {
        const int coins = TruncateToInt(drift_score / kPointsPerCoin);
        game_.total_reward = SaturatingAdd(game_.total_reward, coins);
        Gameplay_UI::AddToBank(coins);
        SaveBridge::SetIntOP("TotalDriftScore", TruncateToInt(total_drift_score));
        SaveBridge::SetIntOP(keys::kTotalReward, game_.total_reward);
    }
    drift_score = 0;
    drift_combo = 1;
}

void DriftScoring::EaseScale(float target, float rate) {
    Node& readout = drift_score_group->node();
    readout.SetLocalScale(Lerp(readout.local_scale(), Vec3{target}, rate));
}

} // namespace sidestreet
