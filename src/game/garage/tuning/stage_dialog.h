#pragma once

#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

class Performance_Part_Info;

/// What the next stage of one performance row gives and costs.
struct StageDialog {
    void ResetStageInfo(const Performance_Part_Info& row, int stage);

    Handle<Node> upgrade_dialog, upgrade_button, downgrade_button, free_upgrade_button;
    Handle<ui::Text> stage_text, stage_price_text, stage_part_name_text, stage_top_text, spec_1_text;
    Handle<Node> stage_bar; // its width shows the stage
    Handle<ui::Image> dialog_icon;
};

} // namespace sidestreet
