#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace sidestreet {

class CarKeys;

inline constexpr int kMaxStage = 5;

/// What each stage of a performance row gives. A stat counts only when it is above 0.
struct StageStats {
    int power_increase = 0;    // hp; nitro power when `nos`
    int price = 0;             // coins; see `StagePrice`
    int brake_power = 0;       // %
    int weight_reduce = 0;     // %
    int grip_increase = 0;     // %
    int shift_time_reduce = 0; // %; shown, and applied nowhere
    bool nos = false;
};

/// One row of the performance screen. The name of its node is the name in the row's saved key.
class Performance_Part_Info : public Component, public StageStats {
public:
    explicit Performance_Part_Info(const StageStats& stats) : StageStats(stats) {}

    /// Takes the picture and the title from the row's children.
    void OnCreate() override;

    Sprite icon;
    Vec2 icon_pos;
    Vec2 icon_size;
    std::string part_name;
};

/// Coins for the step from `stage` to the next one.
int StagePrice(int stage, int base_price);

/// The dialog's line for a row at `stage`: the total after the next stage, or the final total at the last.
std::string StageSpecLine(const StageStats& stats, int stage);

/// A saved value out of range reads as the nearest stage.
int SavedStage(const CarKeys& car, const std::string& row);

/// Stores the row's stage, and moves the car's saved sums by the stages gained or lost.
void SetStage(const CarKeys& car, const std::string& row, const StageStats& stats, int stage);

} // namespace sidestreet
