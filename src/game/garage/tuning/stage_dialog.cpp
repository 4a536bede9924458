/*
 * Fills the upgrade dialog from one row and its stage, and decides which buttons are offered. It
 * changes neither the stage nor the dialog's own visibility.
 */
#include "game/garage/tuning/stage_dialog.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/economy/performance_stages.h"
#include "game/services/steam_helper.h"

namespace sidestreet {

void StageDialog::ResetStageInfo(const Performance_Part_Info& row, int stage) {
    const bool stock = stage == 0;
    const bool maxed = stage == kMaxStage;

    stage_part_name_text->text = row.part_name;
    dialog_icon->sprite = row.icon;
    ui::SetAnchoredPosition(dialog_icon->node(), row.icon_pos);
    ui::SetSizeDelta(dialog_icon->node(), row.icon_size);

    // With five stages, stage 2 fills 0.4 of the bar.
    stage_bar->SetLocalScale({static_cast<float>(stage) / kMaxStage, 1, 1});
    stage_top_text->text = stock ? "STOCK" : "STAGE";
    stage_text->text = stock ? "" : std::to_string(stage);
    spec_1_text->text = StageSpecLine(row, stage);
    stage_price_text->text = maxed ? "MAXED OUT" : std::to_string(StagePrice(stage, row.price)) + " C";

    downgrade_button->SetActive(!stock);
    upgrade_button->SetActive(!maxed);
    // On platforms with ads, the free upgrade appears only at odd stages below the last, so stage
    // 1 offers it and stage 2 does not.
    free_upgrade_button->SetActive(!maxed && stage % 2 == 1 && SteamHelper::CheckIfSupportedADS_Platform());
}

} // namespace sidestreet
