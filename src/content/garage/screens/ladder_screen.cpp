/*
 * Builds the level ladder page and hands its pieces to the MenuLevelController that runs it.
 * AddLadderScreen makes the backdrop and header, AddStrip fills a masked scroll view with one cell
 * per level, and AddDetails fills the dock with the target, time, reward, prize and start button.
 * The controller is the shared state: its levelsSo has to be set before AddStrip reads it, and the
 * buttons hold the controller by reference, so it must outlive the page.
 */
#include "content/garage/screens/screens.h"
#include "content/levels.h"
#include "game/economy/prize_display.h"
#include "game/garage/levels/menu_level_controller.h"

namespace sidestreet::content {
namespace {

using namespace widgets;
using Levels::MenuLevelController;

constexpr Vec2 kCellSize{220, 270};
// Cells are 220 wide but only 196 apart, so neighbours at full size overlap by 24.
constexpr float kCellPitch = 196;
constexpr float kShrinkReach = 4 * kCellPitch;

// Nests three boxes: the slot holds the cell's place in the strip, the panel inside it can change
// size without moving that place, and the card inside the panel takes the press. The index counts
// from 0 while the title counts from 1, so index 0 reads LEVEL 1.
Levels::LevelCell AddCell(Node& content, float x, int index, const Sprite& map) {
    constexpr ui::Shape kRounded{.radius = theme::kRadius};
    Node& slot = AddRect(content, "cell", {kMidLeft, kMidLeft, kCenter, {x, 0}, kCellSize});
    Node& panel = AddRect(slot, "size", Sized(kCellSize));
    ui::Button& button = AddCard(panel, {"ChangeSelectedLevelTo:" + std::to_string(index), {}}, Fill());
    Node& card = button.node();
    card.Require<ui::Image>().color = theme::kRaised;

    ui::Image& icon = AddPicture(card, "icon", At(kTop, {0, -8}, Vec2{kCellSize.x - 16}), map);
    ui::Text& title = AddLabel(card, "title", "LEVEL " + std::to_string(index + 1), BottomStrip(6, 46),
                               theme::kTitle.Sized(30).Centered());
    // The cover and the tick are built for every cell, whatever the state of its level; the
    // returned LevelCell gives access to them for switching.
    Node& cover = AddShape(card, "cover", Fill(), theme::kInk.WithAlpha(0.62f), kRounded).node();
    AddIcon(cover, "lock", At(kCenter, {0, 24}, {72, 72}));
    Node& tick = AddShape(card, "checkMark", At(kTopRight, {-16, -16}, {48, 48}), theme::kGood, {.radius = 24}).node();
    AddIcon(tick, "check", Sized({34, 34}), theme::kInk);
    // The order must match the fields of LevelCell. Cover, tick, panel and slot are all nodes, so
    // swapping two of them would still compile.
    return {icon, title, cover, tick, button, panel, slot};
}

void AddStrip(Node& page, MenuLevelController& ladder) {
    const Levels::LevelsSO& levels = *ladder.levelsSo;
    Node& viewport = AddRect(page, "levels", At(kCenter, {0, 84}, {kDockWidth, kCellSize.y + 20}));
    viewport.Add<ui::Mask>();
    ladder.scrollRect = viewport.Add<ui::ScrollView>();

    const float travel = kCellPitch * static_cast<float>(levels.levelsCount());
    // The content is wider than the viewport by exactly `travel`, so that is the whole distance it
    // can scroll. With 10 levels it is 1960.
    Node& content = AddRect(viewport, "content", At(kMidLeft, {}, {kDockWidth + travel, kCellSize.y}));
    ladder.scrollRect->content = content;
    // Given as a share of the content's width, the reach stays at 784 units, four cells, however
    // many levels there are.
    ladder.sizeFactor = kShrinkReach / (kDockWidth + travel);
    ladder.smothScrollSpeed = 10;
    ladder.cutoffScrollValue = 0.0001f;

    for (int index = 0; index < levels.levelsCount(); ++index) {
        // Wherever the strip is scrolled to for a cell, that cell is then in the middle.
        const float x = kDockWidth / 2 + travel * StripPositionOfCell(index, levels.levelsCount());
        ladder.levelViews.push_back(AddCell(content, x, index, levels.mapSprites.at(levels.levels[index].mapIndex)));
    }
}

ui::Text& AddFigure(Node& dock, std::string name, std::string caption, std::string_view icon, float x, Color color) {
    Node& figure = AddRect(dock, "figure", At(kMidLeft, {x, 0}, {170, 72}));
    AddIcon(figure, icon, At(kTopLeft, {}, {24, 24}), color);
    AddLabel(figure, "caption", std::move(caption), At(kTopLeft, {30, 0}, {130, 24}), theme::kCaption);
    return AddLabel(figure, std::move(name), "", BottomStrip(4, 38), theme::kHeading.Sized(25).Colored(color));
}

void AddDetails(Node& page, MenuLevelController& ladder) {
    Node& dock = AddPanel(page, "details", Dock(124), theme::kSheet);
    ladder.pointsText = AddFigure(dock, "pointsText", "TARGET", "track_changes", 24, kWhite);
    ladder.timeText = AddFigure(dock, "timeText", "TIME", "timer", 216, kWhite);
    ladder.rewardText = AddFigure(dock, "rewardText", "REWARD", "paid", 350, theme::kGold);

    Node& prize = AddShape(dock, "specialPrize", At(kMidLeft, {500, 0}, {196, 96}), theme::kWell, {.radius = 8}).node();
    ladder.specialPrize = prize;
    ladder.specialPrizeImage =
        AddPicture(AddRect(prize, "icon", At(kMidLeft, {8, 0}, {72, 72})), "icon", Sized({72, 72}));
    AddLabel(prize, "caption", "PRIZE", At(kTopLeft, {88, -12}, {100, 20}), theme::kCaption.Colored(theme::kGold));
    ladder.specialPrizeText =
        AddLabel(prize, "specialPrizeText", "", Fill(88, 8, 6, 34), theme::kBody.Sized(16).TopAligned());

    const Action start{"PlayLevelButtonClickHandler", [&ladder] { ladder.PlayLevelButtonClickHandler(); }};
    ladder.startButton =
        AddButton(dock, start, "START", "play_arrow", At(kMidRight, {-24, 0}, {176, 72}), Look::kPrimary);
}

} // namespace

void AddLadderScreen(Node& canvas, MenuLevelController& ladder) {
    Node& page = AddBackdrop(canvas, "levelsPanel");
    ladder.levelsPanel = page;
    ladder.levelsSo = LevelLadder();
    AddHeader(page, "DRIFT LEVELS", {"LevelsPanelToggle:false", [&ladder] { ladder.LevelsPanelToggle(false); }});
    AddStrip(page, ladder);
    AddDetails(page, ladder);

    // Puts the controls on one line. Prev and Next are 72 wide and centred 170 out, so each begins
    // at 134, 14 clear of the title that ends at 120.
    const auto in_row = [](float x, float width) { return At(kCenter, {x, -130}, {width, theme::kTouch}); };
    ladder.titleText = AddLabel(page, "titleText", "", in_row(0, 240), theme::kTitle.Centered());
    AddIconButton(page, {"Prev", [&ladder] { ladder.Prev(); }}, "chevron_left", in_row(-170, 72));
    AddIconButton(page, {"Next", [&ladder] { ladder.Next(); }}, "chevron_right", in_row(170, 72));
    AddButton(page, {"ChangeSelectedLevelToLastLevel", [&ladder] { ladder.ChangeSelectedLevelToLastLevel(); }},
              "LATEST", "last_page", in_row(372, 160), Look::kQuiet);
}

} // namespace sidestreet::content
