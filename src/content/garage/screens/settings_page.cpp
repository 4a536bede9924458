/*
 * Builds the settings page, whose one panel shows the current graphics quality beside a tile for
 * each preset, and binds the label and the tiles' lamps to the menu's settings.
 */
#include "content/garage/screens/screens.h"
#include "game/services/quality_settings.h"

namespace sidestreet::content {

using namespace widgets;

void AddSettingsScreen(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "Settings", "SETTINGS", menu);
    menu.Settings = page;

    Node& panel = AddPanel(page, "quality", Dock(124));
    AddLabel(panel, "caption", "GRAPHICS QUALITY", At(kMidLeft, {24, 22}, {220, 22}), theme::kCaption);
    menu.settings.settings_current_quality =
        AddLabel(panel, "settings_current_quality", "", At(kMidLeft, {24, -14}, {220, 44}), theme::kTitle);

    // Sized by kLevels: a further level would still compile but get an empty icon name, while
    // fewer levels would not compile.
    constexpr std::array<std::string_view, Quatilty_Settings::kLevels> kIcons{"bolt", "balance", "hd", "auto_awesome"};
    Node& presets = AddRow(panel, "presets", Fill(260, 14, 14, 14), 1);
    for (int level = 0; level < Quatilty_Settings::kLevels; ++level) {
        // `level` is captured by value, because the loop variable is gone when the tile is
        // pressed.
        const Action choose{"SetQualityLevel:" + std::to_string(level),
                            [&menu, level] { menu.settings.SetQualityLevel(level); }};
        ui::Button& tile =
            AddTile(presets, choose, std::string(Quatilty_Settings::Name(level)), kIcons[level], Sized({150, 96}));
        // Appended in level order, so the lamp's index is its quality level, provided the list was
        // empty before.
        menu.settings.quality_lamps.push_back(AddLamp(tile.node()));
    }
}

} // namespace sidestreet::content
