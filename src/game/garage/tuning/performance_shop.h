#pragma once

#include "engine/core/color.h"
#include "engine/scene/routine.h"
#include "game/garage/tuning/dyno.h"
#include "game/garage/tuning/stage_dialog.h"

namespace sidestreet {

/// The rows of engine, brake and chassis upgrades, each sold in five stages.
class PerformanceShop {
public:
    explicit PerformanceShop(Menu& menu) : menu_(menu) {}

    void GoPerformance();
    void Close();
    /// Pans and scales the list.
    void Step();
    void Tap(const Node& target);
    /// Shows the car's saved stages in the rows, the graph and the dialog.
    void Refresh();

    void GoUpgradeDialog(int index);
    void CloseStageDialog();
    void UpgradeStage() { Upgrade(false); }
    /// The next stage at no cost, after a moment of the loading overlay.
    void FreeUpgrade_WatchAd();
    /// Refunds nothing.
    void DowngradeStage();

    // Set by the scene.
    Handle<Node> parts_slot_list; // each child has a `Performance_Part_Info` and a text "value/value"
    Color stage_color;
    Dyno dyno;
    StageDialog dialog;

private:
    void LoadParts();
    void Upgrade(bool free_upgrade);
    int Stage() const;
    void ChangeStage(int stage);
    Routine close_stage_delay();
    Routine close_loading_timer(float time);

    Menu& menu_;
    bool performance_part_selected = false; // the dialog is open, or has only just closed
    Handle<Performance_Part_Info> p_part_info;
};

} // namespace sidestreet
