// The opening of a mystery box, and the showcase of the big one.
#include "content/art/goods_art.h"
#include "content/garage/economy/economy_screens.h"
#include "engine/core/curve.h"
#include "engine/scene/animator.h"
#include "game/economy/lootbox/box_purchase_popup_controller.h"
#include "game/economy/lootbox/infinite_scroll_cell.h"
#include "game/economy/lootbox/infinite_scroll_to_mistery_box.h"
#include "game/economy/lootbox/mistery_box_controller.h"

namespace sidestreet::content {
namespace {

using namespace widgets;
using namespace LootboxMechanic;

constexpr Vec2 kCellSize{192, 216};
// Leaves a gap of 8 between cells, which `AddReel` passes to the list as its spacing.
constexpr float kCellPitch = 200;

// An odd number of cells puts the won one in the very middle. The content is wider than its cells so that the reel's
// last, fixed speed comes to a cell a second; braking must take less than three cells, or it would miss its stop.
constexpr int kReelCells = 11;
constexpr float kReelWidth = 900;
// Added to the view's 900, this makes the content 2900 wide, although eleven cells take up only
// 2200.
constexpr float kReelTravel = 10 * kCellPitch;
constexpr float kReelY = 78;

// Serves both the reel and the showcase. Everything visible hangs from the inner panel, so that
// can be resized while the outer rectangle keeps its place in the row.
InfiniteScrollCell& AddPrizeCell(Node& parent) {
    Node& node = AddRect(parent, "cell", Sized(kCellSize));
    ui::Image& face = AddShape(node, "sizePanel", Fill(), Color::Hex(0x1a1d2e), {.radius = theme::kRadius});
    face.gradient = Color::Hex(0x3a3f5e);
    face.gradient_axis = ui::Axis::kVertical;
    Node& panel = face.node();
    AddShape(panel, "rim", Fill(), theme::kLine, {.radius = theme::kRadius, .outline = 1.5f});

    // Enlarged as a whole, because an engine prize's icon comes at the size of its performance row.
    Node& stand = AddRect(panel, "stand", At(kCenter, {0, 22}, {100, 80}));
    // A picture of 100 by 76 comes out at 180 by about 137, which still fits the cell's width of
    // 192.
    stand.SetLocalScale(1.8f);

    auto& cell = node.Add<InfiniteScrollCell>();
    cell.defaultSizeDelta = {100, 76};
    cell.prizeImage = AddPicture(stand, "prizeImage", Sized(cell.defaultSizeDelta));
    cell.prizeInfo = AddLabel(panel, "prizeInfo", "", BottomStrip(12, 32, 10), theme::kValue.Sized(19).Centered());
    cell.cellRectTransform = node;
    cell.sizePanelRectTransform = panel;
    return cell;
}

/// The box drops in, rattles, throws off its lid and sinks to make room for the reel.
void AddBox(Node& view, MisteryBoxController& controller) {
    Node& panel = AddHidden(view, "boxPanel");
    Node& box = AddRect(panel, "box", Sized({440, 440}));
    ui::Image& light = AddRays(box, At(kCenter, {0, 50}, {760, 760}), theme::kGold);
    ui::Image& body = AddPicture(box, "body", Fill());
    ui::Image& lid = AddPicture(box, "lid", Fill());
    // The kind of box is not known while the screen is being built, so the pictures are chosen
    // when the panel is shown. The lambda refers to scene objects and not to locals of this
    // function, so it stays valid after the return.
    panel.Add<WhenShown>([&](bool) {
        body.sprite = goods::OpenBox(controller.box().boxType);
        lid.sprite = goods::BoxLid(controller.box().boxType);
    });

    // `t` runs from 0 to 1 over the state's 1.5 s. The box has landed by 0.18, rattles from 0.22
    // to 0.6, begins to open at 0.58 and sinks after 0.76. At the end it is 440 * 0.62, or about
    // 273, high around y = -218, so its top is near -82 and clears the reel, whose lower edge is
    // at -48.
    const auto pose = [&](float t) {
        static const Curve kScale{{0, 0.2f},      {0.16f, 1.08f}, {0.24f, 1}, {0.56f, 1},
                                  {0.62f, 1.12f}, {0.78f, 1.05f}, {1, 0.62f}};
        static const Curve kHeight{{0, 120}, {0.18f, -20}, {0.76f, -20}, {1, -218}};
        static const Curve kRattle{{0.22f, 0}, {0.54f, 6}, {0.6f, 0}};
        static const Curve kOpening{{0.58f, 0}, {0.86f, 1}};
        const float open = kOpening(t);
        box.SetLocalScale(kScale(t));
        ui::SetAnchoredPosition(box, {0, kHeight(t)});
        // The sine swings the box about twelve times over the whole state, and the curve lets that
        // through only between 0.22 and 0.6, with a peak of 6 degrees.
        ui::SetRotation(box, kRattle(t) * std::sin(t * 75));
        ui::SetAnchoredPosition(lid.node(), Vec2{130, 330} * open);
        ui::SetRotation(lid.node(), -32 * open);
        // The square keeps the lid solid for longer: half open, it still has an opacity of 0.75,
        // and it is gone when fully open.
        lid.color.a = 1 - open * open;
        light.color.a = 0.8f * open;
    };
    controller.boxPanel = panel;
    controller.boxAnimator = panel.Add<Animator>();
    controller.boxAnimator->AddState({std::string(MisteryBoxController::SHOW_TRIGGER), 1.5f, pose});
}

void AddReel(Node& view, MisteryBoxController& controller) {
    Node& panel = AddHidden(view, "scrollPanel", At(kCenter, {0, kReelY}, {kReelWidth, 252}));
    panel.Add<ui::Group>().entrance_seconds = 0.2f;
    AddShape(panel, "track", Fill(-10, 0, -10, 0), theme::kInk.WithAlpha(0.9f), {.radius = 14});
    AddShape(panel, "rim", Fill(-10, 0, -10, 0), theme::kLine, {.radius = 14, .outline = 1.5f});

    ui::ScrollView& scroll = AddScrollList(panel, "reel", Fill(), ui::Axis::kHorizontal, kCellPitch - kCellSize.x);
    scroll.horizontal = false; // only the spin moves it
    auto& layout = scroll.content->Require<ui::Layout>();
    // Fills the content up evenly on both sides: (900 + 2000 - 2200 + 8) / 2 = 354. Two paddings
    // of 354 and the 2192 that the cells and their gaps take make 2900, with the sixth cell in the
    // exact middle.
    layout.padding = (kReelWidth + kReelTravel - kReelCells * kCellPitch + layout.spacing) / 2;
    for (int i = 0; i < kReelCells; ++i) AddPrizeCell(*scroll.content).sizeFactor = 1.5f;
    // The scroll position is a fraction of the travel, so the content needs its final width before
    // the next line sets it.
    layout.Apply();
    // One cell is 200 / 2000 = 0.1 of the travel, so the reel starts one cell short of its centre
    // position.
    scroll.SetHorizontalPosition(InfiniteScrollToMisteryBox::NORMALIZED_SCROLL_CENTER - kCellPitch / kReelTravel);

    AddShape(panel, "marker", Sized(kCellSize + 14.0f), theme::kGold, {.radius = 14, .outline = 3});
    AddIcon(panel, "arrow_drop_down", At(kTop, {0, 34}, {88, 88}), theme::kGold);
    AddIcon(panel, "arrow_drop_up", At(kBottom, {0, -34}, {88, 88}), theme::kGold);

    auto& reel = panel.Add<InfiniteScrollToMisteryBox>();
    reel.scrollRect = scroll;
    reel.scrollSpeed = 0.7f;
    reel.stopSpeed = 0.19f;
    // 2200 / 2000 = 1.1, and an eleventh of that is 0.1, the share of the travel that one cell
    // takes. It has to follow the number of cells, the pitch and the travel.
    reel.physicalScaleValue = kReelCells * kCellPitch / kReelTravel; // exactly one cell
    reel.scrollRectWidth = kReelWidth;
    controller.scrollPanel = panel;
    controller.infiniteScrollToMisteryBox = reel;
}

// Needs `AddBox` to have run, because it adds a group to `controller.boxPanel`.
void AddWonPrize(Node& view, MisteryBoxController& controller) {
    Node& panel = AddHidden(view, "showingPrizePanel");
    const Place stand = At(kCenter, {0, 30}, {560, 310});
    AddRays(panel, At(kCenter, stand.position, {720, 720}), theme::kGold.WithAlpha(0.55f));
    AddGlow(panel, At(kCenter, stand.position, {640, 640}), theme::kAccent.WithAlpha(0.6f));
    controller.prizeImage = AddPicture(AddRect(panel, "stand", stand), "prizeImage", Sized(stand.size));
    controller.prizeNameTextInShowPrizePanel =
        AddLabel(panel, "prizeNameTextInShowPrizePanel", "", At(kCenter, {0, -180}, {860, 70}),
                 theme::kDisplay.Sized(52).Centered());
    AddButton(panel, {"ApplyPrizeAndContinue", [&controller] { controller.ApplyPrizeAndContinue(); }}, "CONTINUE",
              "check", At(kBottom, {0, 50}, {300, 68}), Look::kPrimary);

    // The empty box would show through the prize.
    ui::Group& box = controller.boxPanel->Add<ui::Group>();
    // Hiding the prize brings the box back to full opacity, ready for the next opening. Only the
    // opacity changes here; whether the box's panel is active is left alone.
    panel.Add<WhenShown>([&box](bool shown) { box.opacity = shown ? 0 : 1; });
    controller.showingPrizePanel = panel;
}

/// The prize comes up at the flash's brightest.
void AddFlash(Node& view, MisteryBoxController& controller) {
    ui::Image& flash = AddShape(view, "flash", Fill(), Color::Hex(0xfff4d6, 0));
    const auto shine = [&flash](float t) {
        static const Curve kOpacity{{0.4f, 0}, {0.6f, 1}, {1, 0}};
        flash.color.a = kOpacity(t);
    };
    controller.flashAnimator = flash.node().Add<Animator>();
    controller.flashAnimator->AddState({std::string(MisteryBoxController::FLASH_TRIGGER), 1, shine});
    // This is where the curve peaks: 0.6 of a state that lasts one second. If the curve or the
    // length of the state changes, this must change with it.
    controller.flashTimeInMs = 600;
    // An opening that ended mid-flash must not begin the next one with the rest of it.
    view.Add<WhenShown>([&flash](bool) { flash.color.a = 0; });
}

} // namespace

// The three panels share one controller, and each function fills in its part of it. The box has to
// come before the prize, and the flash is added last so that it lies over all of them.
void AddBoxOpening(Node& parent, Menu& menu) {
    Node& view = AddModal(parent, "box_opening", theme::kInk);
    auto& veil = view.Require<ui::Image>();
    veil.gradient = Color::Hex(0x261a42);
    veil.gradient_axis = ui::Axis::kVertical;

    auto& controller = view.Add<MisteryBoxController>();
    AddBox(view, controller);
    AddReel(view, controller);
    AddWonPrize(view, controller);
    controller.caseSizeText =
        AddLabel(view, "caseSizeText", "", TopStrip(62, 56), theme::kValue.Sized(26).Centered().Shadowed());
    AddFlash(view, controller);
    menu.shop.boxController = controller;
}

void AddBoxShowcase(const EconomyMounts& mounts) {
    const Dialog dialog = AddDialog(mounts.popups, "showcase", "THE BIG BOX", "redeem", {900, 600});
    // Put on the mount and not on the dialog, so hiding the dialog does not switch off its own
    // controller.
    auto& popup = mounts.popups.Add<BoxPurchasePopupController>();
    popup.boxPurchaseRequestPopup = dialog.root;
    popup.sceneTransitionNumberToOpenBoxPurchasePopup = 4;

    AddShowpiece(dialog.body, At(kTopLeft, {90, 0}, {180, 180}), goods::ClosedBox(BoxType::Big),
                 goods::BoxColor(BoxType::Big));
    AddLabel(dialog.body, "showcase_title", "THREE PRIZES INSIDE", At(kTopLeft, {320, -34}, {500, 52}),
             theme::kTitle.Sized(40).Colored(theme::kGold));
    AddLabel(dialog.body, "showcase_text",
             "Rims, stage 3 and 4 upgrades, or any car in the market. Drag the row to see them all.",
             At(kTopLeft, {320, -90}, {470, 60}), theme::kBody.TopAligned());

    ui::ScrollView& scroll =
        AddScrollList(dialog.body, "prizes", BottomStrip(4, kCellSize.y + 4), ui::Axis::kHorizontal, -6);
    auto& layout = scroll.content->Require<ui::Layout>();
    // The width is set by hand two lines down, so the layout must not fit the content to its
    // children; at this point it has none.
    layout.fit = false;
    layout.padding = -42; // so that a prize starts in the middle
    ui::SetSizeDelta(*scroll.content, {1000, 0});
    popup.viewportRectTransform = scroll.node();
    popup.contentRectTransform = scroll.content;
    popup.sizeFactor = 0.9f;
    // The popup receives the function itself, not a finished cell, so the cells it makes have the
    // same build as those in the reel.
    popup.cellPrefab = AddPrizeCell;

    AddButton(dialog.buttons, {"OpenMiteryBoxesList", [&popup] { popup.OpenMiteryBoxesList(); }}, "SEE THE BOXES",
              "redeem", Sized({320, 56}), Look::kPrimary);
    AddCloseButton(dialog,
                   {"BoxPurchaseRequestPopupToggle:false", [&popup] { popup.BoxPurchaseRequestPopupToggle(false); }});
}

} // namespace sidestreet::content
