/*
 * Builds the upgrades page: a row of part tiles along the bottom, a power and torque graph at the
 * top right, and a stage dialog at the left that starts hidden. AddPerformanceScreen makes the
 * page and passes it to helpers, which create the nodes and store handles to them in the shop, its
 * dialog and its dyno. Labels for stage, price, power and weight start empty and are only bound
 * here. The button callbacks hold the shop or the menu by reference, so both must outlive the
 * page.
 */
#include "content/garage/performance_rows.h"
#include "content/garage/screens/screens.h"
#include "content/garage/tuning_icons.h"
#include "engine/ui/polyline.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr Vec2 kRowSize{108, 132};
constexpr float kRowPitch = 116;
/// The list may be panned several screens' worth of its own units. It hangs on a holder this small, with its rows
/// enlarged to match, so that no drag can push it out of reach.
constexpr float kListScale = 0.25f;

constexpr int kDynoPoints = 48;
constexpr Vec2 kGraphSize{204, 84};
constexpr float kGraphTop = 1000; // hp

// The holder has no size and sits half a row above the margin, so tiles centred on it rest on the
// margin. `parts_slot_list` must be set before the loop, which hangs every row on it.
void AddRows(Node& page, PerformanceShop& shop) {
    Node& holder = AddRect(page, "rows", At(kBottom, {0, theme::kMargin + kRowSize.y / 2}, {}));
    holder.SetLocalScale(kListScale);
    shop.parts_slot_list = AddRect(holder, "parts_slot_list", Sized({}));
    shop.stage_color = theme::kAccent;

    for (int index = 0; index < std::ssize(kPerformanceRows); ++index) {
        const std::string name(kPerformanceRows[index].name);
        // Keeps the row centred for any number of parts. With eight, index 0 would give (0 - 3.5)
        // * 116 = -406, and the tiles would span 7 * 116 + 108 = 920. Dividing by kListScale turns
        // -406 into -1624 list units, which the holder's scale brings back to -406.
        const float x = (static_cast<float>(index) - (kPerformanceRows.size() - 1) / 2.0f) * kRowPitch;
        Node& row = AddPanel(*shop.parts_slot_list, name, At(kCenter, {x / kListScale, 0}, kRowSize));
        row.SetLocalScale(1 / kListScale);
        AddPicture(AddRect(row, "icon", At(kTop, {0, -7}, kPerformanceIconSize)), "icon", Sized(kPerformanceIconSize),
                   TuningIcon(name));
        AddLabel(AddRect(row, "title", BottomStrip(28, 24, 6)), "Text", name, Fill(),
                 theme::kHeading.Sized(19).Centered());
        AddLabel(AddRect(row, "value", BottomStrip(8, 20, 6)), "value", "", Fill(),
                 theme::kCaption.Sized(14).Centered());
        // The tap name carries the row's index in the table: the third row sends
        // "GoUpgradeDialog:2". Reordering kPerformanceRows changes the index that a part sends.
        MakeTapTarget(row, "GoUpgradeDialog:" + std::to_string(index));
        row.Add<Performance_Part_Info>(kPerformanceRows[index].stats);
    }
}

// The node's scale does the plotting, so points can stay in data units: x is the sample's index, y
// counts units of Dyno::kHorsepowerPerUnit. Index 47 then lands on 204, the right edge, and 1000
// hp on 84, the top; 500 hp lands on 42. Only the number of points is set here.
ui::Polyline& AddDynoLine(Node& graph, std::string name, Color color) {
    Node& node = AddRect(graph, std::move(name), At(kBottomLeft, {}, {}));
    node.SetLocalScale({kGraphSize.x / (kDynoPoints - 1), kGraphSize.y / (kGraphTop / Dyno::kHorsepowerPerUnit), 1});
    auto& line = node.Add<ui::Polyline>();
    line.points.resize(kDynoPoints);
    line.color = color;
    return line;
}

void AddDyno(Node& page, Dyno& dyno) {
    Node& panel = AddPanel(page, "dyno", At(kTopRight, {-theme::kMargin, -78}, {232, 182}), theme::kSheet);
    const ui::TextStyle legend = theme::kCaption.Sized(12);
    AddLabel(panel, "legend", "POWER", At(kTopLeft, {14, -8}, {90, 18}), legend.Colored(theme::kAccent));
    AddLabel(panel, "legend", "TORQUE", At(kTopRight, {-14, -8}, {90, 18}),
             legend.Colored(theme::kCool).RightAligned());

    Node& graph = AddShape(panel, "graph", At(kTop, {0, -30}, kGraphSize), theme::kWell).node();
    // Cuts off what a curve would draw outside the graph, such as power above kGraphTop.
    graph.Add<ui::Mask>();
    // 0.25 adds up without rounding, so the shares are 0.25, 0.5 and 0.75, with no rule on the far
    // edge. The level rules stand at 21, 42 and 63, which is 250, 500 and 750 hp.
    for (float share = 0.25f; share < 1; share += 0.25f) {
        AddShape(graph, "rule", BottomStrip(share * kGraphSize.y, 1), theme::kWell);
        AddShape(graph, "rule", At(kBottomLeft, {share * kGraphSize.x, 0}, {1, kGraphSize.y}), theme::kWell);
    }
    dyno.dyno_nm = AddDynoLine(graph, "dyno_nm", theme::kCool);
    dyno.dyno_hp = AddDynoLine(graph, "dyno_hp", theme::kAccent);
    dyno.nm_curve = {{0, 1.1f}, {0.35f, 1.3f}, {0.7f, 1}, {1, 0.7f}};

    dyno.performance_power = AddLabel(panel, "performance_power", "", BottomStrip(32, 30, 14), theme::kHeading);
    dyno.weight_text = AddLabel(panel, "weight_text", "", BottomStrip(10, 22, 14), theme::kCaption.Sized(16));
}

// The strip's insets leave 256 - 2 * 20 = 216, the width of a button. All three buttons are
// created, and the dialog keeps a node for each, so each can be switched on its own.
void AddStageButtons(Node& card, PerformanceShop& shop) {
    StageDialog& dialog = shop.dialog;
    Node& buttons = AddColumn(card, "buttons", BottomStrip(14, 184, 20), 0, 8);
    const Place place = Sized({216, theme::kTouch});
    const Action upgrade{"UpgradeStage", [&shop] { shop.UpgradeStage(); }};
    dialog.upgrade_button = AddButton(buttons, upgrade, "UPGRADE", "upgrade", place, Look::kPrimary).node();
    const Action free{"FreeUpgrade_WatchAd", [&shop] { shop.FreeUpgrade_WatchAd(); }};
    dialog.free_upgrade_button = AddButton(buttons, free, "FOR FREE", "redeem", place, Look::kReward).node();
    const Action downgrade{"DowngradeStage", [&shop] { shop.DowngradeStage(); }};
    dialog.downgrade_button = AddButton(buttons, downgrade, "DOWNGRADE", "undo", place, Look::kQuiet).node();
}

void AddStageDialog(Node& page, PerformanceShop& shop) {
    StageDialog& dialog = shop.dialog;
    Node& card =
        AddPanel(page, "upgrade_dialog", At(kTopLeft, {theme::kMargin, -kUnderHeader - 30}, {256, 430}), theme::kSheet);
    card.Add<ui::Group>().entrance_seconds = 0.12f;
    card.SetActive(false);
    dialog.upgrade_dialog = card;

    dialog.stage_part_name_text =
        AddLabel(card, "stage_part_name_text", "", At(kTopLeft, {20, -10}, {170, 44}), theme::kTitle.Sized(30));
    Node& close = AddRect(card, "close", At(kTopRight, {-2, -4}, Vec2{theme::kTouch}));
    AddIcon(close, "close", Sized({30, 30}), theme::kMuted);
    MakeButton(close, {"CloseStageDialog", [&shop] { shop.CloseStageDialog(); }});

    dialog.dialog_icon =
        AddPicture(AddRect(card, "icon", At(kTopLeft, {20, -58}, kPerformanceIconSize)), "icon", Sized({}));
    dialog.stage_top_text = AddLabel(card, "stage_top_text", "", At(kTopLeft, {106, -66}, {96, 34}), theme::kHeading);
    dialog.stage_text = AddLabel(card, "stage_text", "", At(kTopRight, {-22, -58}, {36, 44}),
                                 theme::kTitle.RightAligned().Colored(theme::kAccent));
    constexpr Vec2 kBar{130, 12};
    dialog.stage_bar = AddGauge(card, "stage_bar", At(kTopLeft, {106, -106}, kBar)).node();
    // Starts at 1 and stops before kMaxStage, so notches stand only between stages. If there were
    // five, the first would start at 130 / 5 - 1.5 = 24.5 and, being 3 wide, straddle the boundary
    // at 26. They hang on the bar's parent, so resizing the bar's own node leaves them in place.
    for (float stage = 1; stage < kMaxStage; ++stage) {
        AddShape(*dialog.stage_bar->parent(), "notch", At(kMidLeft, {kBar.x * stage / kMaxStage - 1.5f, 0}, {3, 14}),
                 theme::kSheet, {.slant = theme::kSlant});
    }

    dialog.spec_1_text =
        AddLabel(card, "spec_1_text", "", TopStrip(144, 30, 20), theme::kValue.Centered().Colored(theme::kGood));
    dialog.stage_price_text =
        AddLabel(card, "stage_price_text", "", TopStrip(178, 44, 20), theme::kTitle.Centered().Colored(theme::kGold));
    AddStageButtons(card, shop);
}

} // namespace

// The header is added after the rows, the graph and the dialog, so it is the last of the page's
// children.
void AddPerformanceScreen(Node& canvas, Menu& menu) {
    Node& page = AddPage(canvas, "performance_menu");
    menu.performance_menu = page;
    AddRows(page, menu.performance);
    AddDyno(page, menu.performance.dyno);
    AddStageDialog(page, menu.performance);
    AddHeader(page, "UPGRADES", {"Back", [&menu] { menu.Back(); }});
}

} // namespace sidestreet::content
