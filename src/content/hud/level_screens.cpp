/*
 * Builds the screens of a drift level: the plates with level, time and points, the headline, the
 * retry tile and the tutorial, win and lose popups. AddLevelReadouts comes first, since it creates
 * the GameLevelUI that AddLevelPopups takes and the plates it looks up. Both leave handles in that
 * component, and texts whose content depends on the level start out empty.
 */
#include "content/art/goods_art.h"
#include "content/art/showpieces.h"
#include "content/hud/followers.h"
#include "content/hud/screens.h"
#include "engine/core/device.h"
#include "game/drive/levels/game_level_ui.h"

namespace sidestreet::content::hud {
namespace {

using Levels::GameLevelUI;

// Used by the win popup's CONTINUE and the lose popup's GARAGE, so both ways out run the same
// handler.
Action Leave(GameLevelUI& level) {
    return {"OkBtnClickHandler", level.Guard([&level] { level.OkBtnClickHandler(); })};
}

// Used by the RETRY tile during the level and by TRY AGAIN after losing it.
Action Restart(GameLevelUI& level) {
    return {"RestartLevelBtnClickHandler", level.Guard([&level] { level.RestartLevelBtnClickHandler(); })};
}

void AddLevelTutorial(Node& parent, GameLevelUI& level) {
    const Dialog dialog = AddDialog(parent, "tutorialPopup", "HOW TO DRIFT", "school", {620, 376});
    level.tutorialPopup = dialog.root;
    AddSteps(dialog.body, {{"local_parking", theme::kGold,
                            Device::IsPhone() ? "Pick up speed, steer, and tap <b>E-BRAKE</b> to slide."
                                              : "Pick up speed, steer, and tap <b>SPACE</b> to slide."},
                           {"swap_horiz", theme::kAccent, "Swing from side to side to raise your combo."},
                           {"timer", theme::kCool, "Reach the target before the time runs out."}});
    // Unlike the buttons of the other two popups, this one only dismisses its dialog and calls no
    // handler of the level.
    AddButton(dialog.buttons, Dismiss(dialog.root), "LET'S GO", "check", Sized({260, 56}), Look::kPrimary).shortcut =
        Key::kReturn;
}

void AddWinPopup(Node& parent, GameLevelUI& level) {
    const Dialog dialog = AddDialog(parent, "winPopup", "LEVEL COMPLETE", "emoji_events", {600, 400});
    level.winPopup = dialog.root;
    // Two cards of 256 with a gap of 16 take 528 units, which fits the 600 wide dialog.
    Node& prizes = AddRow(dialog.body, "prizes", Fill(), 0.5f, 16);
    const auto add_card = [&](const char* name) -> Node& {
        return AddShape(prizes, name, Sized({256, 210}), theme::kWell, {.radius = theme::kRadius}).node();
    };
    const Place picture = At(kTop, {0, -14}, {200, 130});

    Node& coins = add_card("coins");
    AddShowpiece(coins, At(kTop, {0, -4}, {160, 160}), goods::Coins(1), theme::kGold);
    level.coinsRewardText =
        AddLabel(coins, "coinsRewardText", "", BottomStrip(12, 46, 12), theme::kTitle.Centered().Colored(theme::kGold));

    Node& prize = add_card("specialPrize");
    // The handle is to the whole card, with its backing and text, not just to the picture.
    level.specialPrize = prize;
    // The holder carries the position, and the image inside it has only the size, 200 by 130.
    level.specialPrizeImage = AddPicture(AddRect(prize, "picture", picture), "specialPrizeImage", Sized(picture.size));
    level.specialPrizeText =
        AddLabel(prize, "specialPrizeText", "", BottomStrip(12, 46, 12), theme::kHeading.Centered());

    AddButton(dialog.buttons, Leave(level), "CONTINUE", "arrow_forward", Sized({280, 56}), Look::kPrimary).shortcut =
        Key::kReturn;
}

void AddLosePopup(Node& parent, GameLevelUI& level) {
    const Dialog dialog = AddDialog(parent, "losePopup", "TIME'S UP", "timer_off", {560, 290});
    level.losePopup = dialog.root;
    AddLabel(dialog.body, "advice",
             "Not enough points this time. Keep the drift going from side to side: the combo multiplies all you earn.",
             Fill(), theme::kBody.Centered());
    AddButton(dialog.buttons, Leave(level), "GARAGE", "garage", Sized({210, 56}));
    // Return tries again; the garage button has no shortcut, so leaving takes a deliberate press.
    AddButton(dialog.buttons, Restart(level), "TRY AGAIN", "replay", Sized({240, 56}), Look::kPrimary).shortcut =
        Key::kReturn;
}

} // namespace

GameLevelUI& AddLevelReadouts(Node& parent, Gameplay_UI& game) {
    // Sits under the canvas's own node and not under `parent`, so hiding the driving screens does
    // not stop it.
    auto& level = game.node().AddChild("Level HUD").Add<GameLevelUI>();
    Node& panel = AddRect(parent, "levelUI");
    level.levelUI = panel;
    // The plates have a node of their own so that they can be hidden without the headline and the
    // retry tile.
    Node& plates = AddRect(panel, "plates");
    level.levelText = AddPlate(plates, "levelText", "flag", 0, {204, 42}, 24);
    // Each plate starts 6 units below the last: 42 + 6 = 48, then 48 + 62 + 6 = 116.
    level.timeText = AddPlate(plates, "timeText", "timer", 48, {204, 62}, 48);
    level.pointsText = AddPlate(plates, "pointsText", "stars", 116, {204, 42}, 20);
    level.titleText = AddHeadline(panel, "titleText");
    // This is the slot that RESET has in the top bar, so the two would overlap if shown together.
    level.restartLevelButton = AddTile(panel, Restart(level), "RETRY", "replay", TopBarSlot(2)).node();
    return level;
}

void AddLevelPopups(Node& parent, GameLevelUI& level) {
    AddLevelTutorial(parent, level);
    // Needs the tutorial built just above, whose handle it reads. The plates come back once that
    // popup is switched off.
    level.levelUI->At("plates").Add<ShownWith>(*level.tutorialPopup, true); // they are still blank then
    AddWinPopup(parent, level);
    AddLosePopup(parent, level);
}

} // namespace sidestreet::content::hud
