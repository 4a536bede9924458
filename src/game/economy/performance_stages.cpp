/*
 * Prices, describes and saves the upgrade stages of a car's performance rows. A row's stage is
 * saved by itself, while its effects go into sums for the whole car that several rows can share.
 * SetStage therefore has to be the one to change a stage, or the sums no longer match the stages.
 */
#include "game/economy/performance_stages.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/common/car_keys.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

void Performance_Part_Info::OnCreate() {
    const Node& picture = node().At("icon").child(0);
    icon = picture.Require<ui::Image>().sprite;
    icon_pos = ui::AnchoredPosition(picture);
    icon_size = ui::SizeDelta(picture);
    part_name = node().At("title/Text").Require<ui::Text>().text;
}

// The price grows with the stage: at a base price of 1000, the step from stage 0 costs 800 and the
// step from stage 2 costs 2400.
int StagePrice(int stage, int base_price) {
    return TruncateToInt(static_cast<float>(stage + 1) * static_cast<float>(base_price) * 0.8f);
}

std::string StageSpecLine(const StageStats& stats, int stage) {
    const bool maxed = stage >= kMaxStage;
    // With 4 % of grip a stage, stage 2 reads "GRIP + 12 %" and stage 5, the last, "GRIP + 20 %".
    const int stages = maxed ? stage : stage + 1;
    // There is room for one line, so a row with several stats shows the first of these.
    if (stats.grip_increase > 0) return fmt::format("GRIP + {} %", stages * stats.grip_increase);
    if (stats.shift_time_reduce > 0) return fmt::format("SHIFT SPEED + {} %", stages * stats.shift_time_reduce);
    if (stats.weight_reduce > 0) return fmt::format("WEIGHT - {} %", stages * stats.weight_reduce);
    if (stats.brake_power > 0) return fmt::format("BRAKING + {} %", stages * stats.brake_power);
    if (stats.power_increase > 0) return fmt::format("POWER {}{} hp", maxed ? "" : "+ ", stages * stats.power_increase);
    return "";
}

int SavedStage(const CarKeys& car, const std::string& row) {
    return std::clamp(SaveBridge::GetIntOP(car.Stage(row), 0), 0, kMaxStage);
}

void SetStage(const CarKeys& car, const std::string& row, const StageStats& stats, int stage) {
    // Must be read before the new stage is stored, or the difference would be 0. Going from 1 to 3
    // at 4 % a stage adds 8 to the sum, and going back takes 8 off.
    const int gained = stage - SavedStage(car, row);
    const auto add = [gained](const std::string& sum, int per_stage) {
        if (per_stage > 0) SaveBridge::SetIntOP(sum, SaturatingAdd(SaveBridge::GetIntOP(sum, 0), gained * per_stage));
    };

    SaveBridge::SetIntOP(car.Stage(row), stage);
    // Nitro power has a key of its own, so it is overwritten with the full total and not added to.
    if (stats.nos) {
        SaveBridge::SetIntOP(car.NOS_Power(), stage * stats.power_increase);
    } else {
        add(car.PowerIncrease(), stats.power_increase);
    }
    add(car.BrakePower(), stats.brake_power);
    add(car.GripIncrease(), stats.grip_increase);
    add(car.WeightReduce(), stats.weight_reduce);
}

} // namespace sidestreet
