/*
 * Builds the calendar of daily rewards: a dialog with a scrolling strip of day cards, the claim
 * buttons, a countdown and a popup for a broken streak. One table of coins and fuel drives the
 * strip, and each of its entries yields both a reward and a card. The controller receives links to
 * all the parts and is what the buttons call. While the strip moves, a small component fades the
 * cards near its edges, and a tile among the entries opens the dialog.
 */
#include <fmt/core.h>

#include "content/art/goods_art.h"
#include "content/cars/catalogue.h"
#include "content/cars/icons.h"
#include "content/garage/economy/economy_screens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "game/economy/daily_reward/daily_reward_cells.h"
#include "game/economy/daily_reward/daily_reward_controller.h"

namespace sidestreet::content {
namespace {

using namespace widgets;
using namespace DailyReward;

struct Day {
    int coins;
    int fuel;
};

// In the order of the days, first day first. The length of the table sets the number of cards and
// the day named in the invitation, and the last entry gets the golden card.
constexpr Day kDays[] = {{1000, 10}, {1500, 10}, {2000, 20}, {2500, 20}, {3500, 30}, {5000, 30}, {7500, 50}};

constexpr Vec2 kDialogSize{920, 600};
// 872, taken as the width of the view when the strip's padding is worked out, so it has to match
// the room that the dialog really leaves.
constexpr float kStripWidth = kDialogSize.x - 48;
constexpr Vec2 kDaySize{232, 404};

struct AmountRow {
    Node& node;
    ui::Text& count;
    ui::Text& doubled;
};

// `rise` is the distance from the card's lower edge. The rows are 62 high, so fuel at 12 ends at
// 74 and coins at 82 leave a gap of 8. The two texts share that height, 32 for the count and 21
// for the doubled one, and do not overlap.
AmountRow AddAmount(Node& card, const std::string& name, Sprite picture, float rise, Color color) {
    Node& row =
        AddShape(card, name + "PrizeGO", BottomStrip(rise, 62, 12), theme::kInk.WithAlpha(0.5f), {.radius = 8}).node();
    AddPicture(row, "picture", At(kMidLeft, {6, 2}, {60, 60}), std::move(picture));
    return {
        row, AddLabel(row, name + "CountText", "", Fill(76, 26, 8, 4), theme::kHeading.Colored(color)),
        AddLabel(row, name + "X2CountText", "", Fill(76, 5, 8, 36), theme::kValue.Sized(15).Colored(theme::kMuted))};
}

// `last` changes only the look, with a warmer face and a stronger glow. The outer node keeps the
// day's fixed size in the row, while the card inside it is what gets scaled and faded.
DailyRewardCell& AddDay(Node& strip, bool last) {
    Node& node = AddRect(strip, "day", Sized(kDaySize));
    auto& cell = node.Add<DailyRewardCell>();
    ui::Image& face = AddShape(node, "sizePanel", Fill(), Color::Hex(0x1d2033), {.radius = theme::kRadius});
    face.gradient = Color::Hex(last ? 0x6b4a22 : 0x3a3f5e);
    face.gradient_axis = ui::Axis::kVertical;
    Node& card = face.node();
    card.Add<ui::Group>(); // the strip fades a day near its edges
    cell.sizePanelRectTransform = card;

    Node& heading = AddAccent(card, "heading", TopStrip(12, 40, 16), {.radius = 5, .slant = theme::kSlant}).node();
    cell.dayText = AddLabel(heading, "day_title", "", Fill(), theme::kHeading.Centered());

    Node& special = AddRect(card, "specialPrizeGO", TopStrip(58, 192));
    AddGlow(special, At(kCenter, {0, 16}, {230, 190}), theme::kGold.WithAlpha(last ? 0.5f : 0.22f));
    Node& stand = AddRect(special, "stand", At(kCenter, {0, 16}, {110, 76}));
    // The picture of 112 by 72 is drawn at about 213 by 137, within the card's width of 232.
    stand.SetLocalScale(1.9f); // an engine prize's icon comes at the size of its performance row
    cell.specialPrizeGO = special;
    cell.defaultSizeDelta = {112, 72};
    cell.specialPrizeImage = AddPicture(stand, "specialPrizeImage", Sized(cell.defaultSizeDelta));
    cell.specialPrizeText =
        AddLabel(special, "specialPrizeText", "", BottomStrip(4, 28, 10), theme::kValue.Sized(20).Centered());

    const AmountRow coins = AddAmount(card, "coins", goods::Coins(0), 82, theme::kGold);
    cell.coinsPrizeGO = coins.node;
    cell.coinsCountText = coins.count;
    cell.coinsX2CountText = coins.doubled;
    const AmountRow fuel = AddAmount(card, "fuel", goods::FuelCan(), 12, kWhite);
    cell.fuelPrizeGO = fuel.node;
    cell.fuelCountText = fuel.count;
    cell.fuelX2CountText = fuel.doubled;

    cell.cover = AddShape(card, "cover", Fill(), theme::kInk.WithAlpha(0.55f), {.radius = theme::kRadius}).node();
    // A child of the cover, so the lock and the shade come and go together.
    AddIcon(*cell.cover, "lock", At(kTopRight, {-24, -20}, {24, 24}));
    return cell;
}

/// Fills the room before the first day, and scrolls away with it.
void AddInvitation(Node& first_day) {
    // The promised car is whatever stands last in the catalogue, which must therefore not be
    // empty. Reordering the catalogue changes the promise.
    const CarModel& grand_prize = Catalogue().back();
    // Hung on the day's outer node, not on its card, so it scrolls with the day but is neither
    // scaled nor faded with it. Its centre is 278 to the left and it is 290 wide, which leaves 17
    // between its right edge and the day's left edge.
    Node& note = AddRect(first_day, "invitation", At(kCenter, {-kDaySize.x - 46, 0}, {290, 330}));
    AddLabel(note, "invitation_title", "COME BACK\nEVERY DAY", TopStrip(0, 90), theme::kTitle.Centered());
    AddGlow(note, At(kCenter, {0, -14}, {310, 220}), theme::kGold.WithAlpha(0.3f));
    AddPicture(note, "picture", At(kCenter, {0, -14}, {290, 145}), CarIcon(grand_prize.body));
    AddLabel(note, "invitation_text", fmt::format("The {} is yours on day {}", grand_prize.name, std::size(kDays)),
             BottomStrip(20, 40), theme::kValue.Sized(19).Centered().Colored(theme::kGold));
}

/// The strip is narrower than three days side by side, so the day beyond the next would stand cut in half at its
/// edge. A day fades out as it comes near the edge and is gone before the edge cuts it.
class WholeDaysOnly : public Component {
public:
    // Takes its own copy of the handles, so the list is fixed from here on: a day added to the
    // calendar later would not fade.
    explicit WholeDaysOnly(std::vector<Handle<DailyRewardCell>> cells) : cells_(std::move(cells)) {}

    void OnFrame() override {
        const Area view = ui::LocalArea(node());
        for (const Handle<DailyRewardCell>& cell : cells_) {
            Node& panel = *cell->sizePanelRectTransform;
            const Area area = ui::LocalArea(panel);
            // The card has a scale of its own, so its edges go through screen space to be measured
            // in the strip's units.
            const float left = ui::ScreenToLocal(node(), ui::LocalToScreen(panel, area.min)).x;
            const float right = ui::ScreenToLocal(node(), ui::LocalToScreen(panel, area.max)).x;
            // The distance to the nearer edge, negative once the card sticks out. A card 10 units
            // inside gets an opacity of 0.25, from 40 units on it is fully visible, and at the
            // edge or beyond it is gone.
            const float room = std::min(left - view.min.x, view.max.x - right);
            panel.Require<ui::Group>().opacity = Clamp01(room / kFadeWidth);
        }
    }

private:
    static constexpr float kFadeWidth = 40; // canvas units

    std::vector<Handle<DailyRewardCell>> cells_;
};

void AddStrip(Node& parent, DailyRewardController& calendar) {
    ui::ScrollView& scroll = AddScrollList(parent, "days", Fill(), ui::Axis::kHorizontal, 0);
    // Rewards and cells are added in the same pass, so the same index means the same day in both
    // lists. The loop must go by reference, since the last day is recognised by its address.
    for (const Day& day : kDays) {
        calendar.rewards.push_back({.coinsCount = day.coins, .fuelCount = day.fuel});
        calendar.cells.emplace_back(AddDay(*scroll.content, &day == std::end(kDays) - 1));
    }
    AddInvitation(calendar.cells.front()->node());
    auto& layout = scroll.content->Require<ui::Layout>();
    // 436 - 32.48 = 403.52 units before the first day. The invitation lives in that room, about 96
    // to 386 units from the content's left edge, so a smaller padding could cut it off.
    layout.padding = kStripWidth / 2 - 0.14f * kDaySize.x; // with this, `ScrollToCell` centres every day
    layout.Apply();

    auto& strip = scroll.node().Add<ScrollCellsController>();
    strip.cells = calendar.cells;
    strip.scrollRect = scroll;
    strip.contentRectTransform = scroll.content;
    strip.viewportRectTransform = scroll.node();
    strip.sizeFactor = 0.56f;
    calendar.scrollCellsController = strip;
    scroll.node().Add<WholeDaysOnly>(calendar.cells); // after the scaling, which it measures
}

// Offers two ways on, starting over or keeping the streak, and adds no close button of its own, so
// that the player has to choose.
void AddBrokenStreak(Node& panel, DailyRewardController& calendar) {
    const Dialog dialog = AddDialog(panel, "rewardSkippedPopup", "YOU MISSED A DAY", "event_busy", {620, 300});
    AddLabel(dialog.body, "skipped_text", "Watch a video to keep your streak,\nor start again from day 1.", Fill(),
             theme::kBody.Sized(22).Centered());
    AddButton(dialog.buttons, {"ResetProgress", [&calendar] { calendar.ResetProgress(); }}, "START OVER", "replay",
              Sized({250, 56}));
    AddButton(dialog.buttons, {"TryContinueFromCurrentDay", [&calendar] { calendar.TryContinueFromCurrentDay(); }},
              "KEEP STREAK", "smart_display", Sized({270, 56}), Look::kReward);
    calendar.rewardSkippedPopup = dialog.root;
}

} // namespace

void AddCalendar(const EconomyMounts& mounts) {
    const Dialog dialog = AddDialog(mounts.popups, "dailyRewardPanel", "DAILY REWARDS", "event", kDialogSize);
    // On the mount and not on the dialog, so the controller does not go inactive along with the
    // panel that it opens and closes.
    auto& calendar = mounts.popups.Add<DailyRewardController>();
    calendar.dailyRewardPanel = dialog.root;
    calendar.dayText = AddLabel(dialog.sheet, "dayText", "", At(kTopRight, {-76, -12}, {200, 50}),
                                theme::kValue.Sized(28).RightAligned().Colored(theme::kGold));
    AddStrip(dialog.body, calendar);

    constexpr Vec2 kButton{320, theme::kTouch};
    // The controller is given the button's node, so that it can show or hide the button as a
    // whole.
    calendar.buttonGetReward = AddButton(dialog.buttons, {"GetReward", [&calendar] { calendar.GetReward(); }}, "CLAIM",
                                         "card_giftcard", Sized(kButton), Look::kPrimary)
                                   .node();
    calendar.buttonGetRewardX2 = AddButton(dialog.buttons, {"GetRewardX2", [&calendar] { calendar.GetRewardX2(); }},
                                           "DOUBLE IT", "smart_display", Sized(kButton), Look::kReward)
                                     .node();
    // Has the size of a button, so it takes up the same room in the row as either of them.
    calendar.timerText =
        AddLabel(dialog.buttons, "timerText", "", Sized(kButton), theme::kTitle.Sized(30).TopAligned().Centered());
    // A child of the timer, so the caption disappears whenever the timer does.
    AddLabel(calendar.timerText->node(), "timer_caption", "UNTIL THE NEXT REWARD", BottomStrip(-2, 20),
             theme::kCaption.Centered());

    AddCloseButton(
        dialog, {"DailyRewardPanelToggleWithAd:false", [&calendar] { calendar.DailyRewardPanelToggleWithAd(false); }});
    // Placed inside the calendar's own panel, so the question about the streak can only be seen
    // while the calendar is open.
    AddBrokenStreak(dialog.root, calendar);

    // Opening goes through the plain toggle, while the close button above uses the variant with an
    // ad.
    const Action open{"DailyRewardPanelToggle:true", [&calendar] { calendar.DailyRewardPanelToggle(true); }};
    AddTile(mounts.entries, open, "DAILY", "event", Sized(kEntrySize)).node().Add<DailyRewardUnlockedChecker>();
}

} // namespace sidestreet::content
