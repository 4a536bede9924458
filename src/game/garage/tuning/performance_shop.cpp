/*
 * Runs the upgrade screen: a list of rows that can be panned and zoomed, a dialog for one row, and
 * the power graph. Tap opens the dialog and stores its row in p_part_info, which upgrades and
 * downgrades then act on. Both go through ChangeStage, which saves the stage, updates the car and
 * calls Refresh to show the result. While performance_part_selected is set, the list neither moves
 * nor takes taps.
 */
#include "game/garage/tuning/performance_shop.h"

#include <fmt/core.h>

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/economy/performance_stages.h"
#include "game/garage/menu.h"

namespace sidestreet {
namespace {

constexpr float kPanPerDrag = 16;
constexpr Vec2 kPanMin{-900, -400}; // at zoom 1
constexpr Vec2 kPanMax{900, 800};
constexpr float kZoomRate = 0.1f;
constexpr float kDialogCloseSeconds = 0.1f;
constexpr float kFreeUpgradeSeconds = 0.6f;

} // namespace

void PerformanceShop::GoPerformance() {
    menu_.ShowHint("Engine, Brakes and Suspension upgrades!");
    menu_.modes.customization_mode = false;
    menu_.modes.performance_mode = true;
    ui::SetAnchoredPosition(*parts_slot_list, {});
    menu_.orbit.zoom = 1;
    Refresh();
}

void PerformanceShop::Close() {
    menu_.modes.performance_mode = false;
    menu_.orbit.zoom = 1;
    CloseStageDialog();
}

void PerformanceShop::Step() {
    if (performance_part_selected) return;
    const float zoom = menu_.orbit.zoom;
    const Vec2 panned = ui::AnchoredPosition(*parts_slot_list) + menu_.pointer.moves_final * kPanPerDrag;
    // The limits grow with the square of the zoom: at zoom 2, x may run from -3600 to 3600 instead
    // of -900 to 900.
    ui::SetAnchoredPosition(*parts_slot_list, glm::clamp(panned, kPanMin * zoom * zoom, kPanMax * zoom * zoom));
    // Covers a tenth of the remaining gap per step, so going from 1 to 2 passes 1.1 and then 1.19.
    parts_slot_list->SetLocalScale(Lerp(parts_slot_list->local_scale(), Vec3{zoom}, kZoomRate));
}

void PerformanceShop::Tap(const Node& target) {
    // Only direct children of the list count as rows, which makes the sibling index valid for
    // GoUpgradeDialog.
    if (!performance_part_selected && parts_slot_list == target.parent()) GoUpgradeDialog(target.sibling_index());
}

void PerformanceShop::Refresh() {
    LoadParts();
    dyno.ResetDynoGraph(*menu_.car);
    // Empty until a row is first opened. It stays set after the dialog closes, so the hidden
    // dialog is refreshed too.
    if (p_part_info) dialog.ResetStageInfo(*p_part_info, Stage());
}

void PerformanceShop::LoadParts() {
    for (const Node* row : parts_slot_list->Children()) {
        // The row's node name identifies its saved stage, here as in Stage and ChangeStage.
        const int stage = SavedStage(menu_.car->keys(), row->name());
        auto& value = row->At("value/value").Require<ui::Text>();
        value.text = stage == 0 ? "STOCK" : fmt::format("STAGE {}", stage);
        value.style.color = stage == 0 ? kWhite : stage_color;
    }
}

void PerformanceShop::GoUpgradeDialog(int index) {
    performance_part_selected = true;
    p_part_info = parts_slot_list->child(index).Require<Performance_Part_Info>();
    dialog.ResetStageInfo(*p_part_info, Stage());
    dialog.upgrade_dialog->SetActive(true);
}

void PerformanceShop::CloseStageDialog() {
    dialog.upgrade_dialog->SetActive(false);
    menu_.Start(close_stage_delay());
}

Routine PerformanceShop::close_stage_delay() {
    co_await Seconds{kDialogCloseSeconds};
    // Reads the dialog's state after the wait instead of clearing the flag, so a dialog opened
    // again meanwhile keeps the list locked.
    performance_part_selected = dialog.upgrade_dialog->active_self();
}

void PerformanceShop::Upgrade(bool free_upgrade) {
    const int stage = Stage();
    // The stage is tested before Pay is called, so a finished row is never charged.
    if (stage == kMaxStage || !menu_.Pay(free_upgrade ? 0 : StagePrice(stage, p_part_info->price))) return;
    ChangeStage(stage + 1);
    menu_.ShowHint(fmt::format("Stage {} Installed!", stage + 1));
}

void PerformanceShop::FreeUpgrade_WatchAd() {
    menu_.global_loading->SetActive(true);
    dyno.ShowLines(false);
    Upgrade(true);
    menu_.Start(close_loading_timer(kFreeUpgradeSeconds));
}

Routine PerformanceShop::close_loading_timer(float time) {
    co_await Seconds{time};
    menu_.global_loading->SetActive(false);
    dyno.ShowLines(true);
}

void PerformanceShop::DowngradeStage() {
    if (Stage() > 0) ChangeStage(Stage() - 1);
}

int PerformanceShop::Stage() const {
    return SavedStage(menu_.car->keys(), p_part_info->node().name());
}

void PerformanceShop::ChangeStage(int stage) {
    SetStage(menu_.car->keys(), p_part_info->node().name(), *p_part_info, stage);
    menu_.car->SetPower();
    menu_.car->SetSpecs();
    // Comes last because the graph reads the engine and mass from the car, which must already have
    // the new stage.
    Refresh();
}

} // namespace sidestreet
