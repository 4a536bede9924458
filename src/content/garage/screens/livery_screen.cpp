/*
 * Builds the livery page: the vinyl browser, the player's own list, the drag handle and the tint
 * panel. The two lists share one dock area and only the browser starts visible; the handle and the
 * tint panel start switched off as well. The nodes are left in the menu's VinylBrowser and
 * VinylEditor, which the callbacks hold by reference, so the menu must outlive the page.
 * AddTintPanel takes the whole menu because its hue and mirror controls work on the editor while
 * its save button goes to the browser.
 */
#include "content/garage/screens/screens.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr float kStripHeight = 96;
constexpr float kTabRow = kStripHeight + 8;
constexpr float kBrowserHeight = kTabRow + theme::kTouch;
constexpr ui::Shape kRounded{.radius = theme::kRadius};
constexpr ui::Shape kDisc{.radius = 100};

/// A row that scrolls behind a window. Unscrolled, its first item stands `indent` from the window's left edge.
Node& AddStrip(Node& browser, std::string name, float indent, float spacing) {
    Node& panel = AddPanel(browser, "strip", BottomStrip(0, kStripHeight));
    Node& window = AddRect(panel, "window", Fill(8, 0, 8, 0));
    window.Add<ui::Mask>();
    // The two offsets cancel: the origin gives up kStripStart and the list adds it back, so with
    // an indent of 380 the list begins 380 into the window. Code that moves the list can count
    // from kStripStart whatever the indent.
    Node& origin = AddRect(window, "origin", At(kMidLeft, {indent - VinylBrowser::kStripStart, 0}, {}));
    return AddRow(origin, std::move(name), At(kMidLeft, {VinylBrowser::kStripStart, 0}, {0, kStripHeight}), 0, spacing);
}

// The pattern is switched off so that it does not show as an item itself. It is returned so that
// the caller can add to it before the list is filled.
Node& AddItemPattern(Node& strip, Vec2 size, const Place& picture) {
    Node& item = AddShape(strip, "item", Sized(size), theme::kWell, kRounded).node();
    MakeTapTarget(item, "");
    AddPicture(item, "vinyl", picture);
    item.SetActive(false);
    return item;
}

void AddTab(Node& row, VinylBrowser& browser, const std::string& set, std::string caption, std::string_view icon) {
    // The set is captured by value because the strings AddBrowser passes in are temporaries, gone
    // once AddTab has returned.
    const Action open{"GoVinylCategory:" + set, [&browser, set] { browser.GoVinylCategory(set); }};
    Node& tab = AddCard(row, open, Sized({134, theme::kTouch})).node();
    AddIcon(tab, icon, At(kMidLeft, {10, 0}, {24, 24}));
    AddLabel(tab, "Text", std::move(caption), Fill(38, 0, 8, 0), theme::kHeading.Sized(17).Centered());
    browser.tabs.push_back(AddShape(tab, set, Fill(), kWhite, {.radius = theme::kRadius, .outline = 2.5f}));
}

void AddBrowser(Node& page, VinylBrowser& browser) {
    Node& root = AddRect(page, "vinyls_browser", Dock(kBrowserHeight));
    browser.vinyls_browser = root;
    browser.vinyls_browser_list = AddStrip(root, "vinyls_browser_list", 0, 6);
    AddItemPattern(*browser.vinyls_browser_list, {72, 80}, Fill(8));

    // Five tabs of 134 with four gaps of 8 take 702, which just fits the 710 given here.
    Node& tabs = AddRow(root, "tabs", At(kBottomLeft, {0, kTabRow}, {710, theme::kTouch}), 0, 8);
    AddTab(tabs, browser, "shapes", "SHAPES", "category");
    AddTab(tabs, browser, "logos", "LOGOS", "verified");
    AddTab(tabs, browser, "patterns", "PATTERNS", "texture");
    AddTab(tabs, browser, "other", "OTHER", "whatshot");
    AddTab(tabs, browser, "emojis", "EMOJIS", "mood");
    AddButton(root, {"GoMyVinylsList", [&browser] { browser.GoMyVinylsList(); }}, "MY VINYLS", "layers",
              At(kBottomRight, {-6, kTabRow}, {196, theme::kTouch}));
}

void AddOwnList(Node& page, VinylBrowser& browser) {
    Node& root = AddHidden(page, "my_vinyls_browser", Dock(kBrowserHeight));
    browser.my_vinyls_browser = root;
    // It starts in the middle: this strip scrolls two items past its last, which then still stays in sight.
    browser.my_vinyls_browser_list = AddStrip(root, "my_vinyls_browser_list", 380, 6);
    Node& item = AddItemPattern(*browser.my_vinyls_browser_list, {144, 80}, At(kMidLeft, {10, 0}, {64, 64}));
    const Place corner = At(kMidRight, {-4, 0}, Vec2{theme::kTouch});
    Node& remove = AddShape(item, "delete", corner, theme::kBad.WithAlpha(0.16f), kRounded).node();
    AddIcon(remove, "delete", Sized({28, 28}), theme::kBad);
    MakeTapTarget(remove, "");

    AddLabel(root, "caption", "MY VINYLS", At(kBottomLeft, {4, kTabRow}, {220, 30}), theme::kHeading.Shadowed());
    AddButton(root, {"OpenVinylsBrowser", [&browser] { browser.OpenVinylsBrowser(); }}, "ADD VINYL", "add",
              At(kBottomRight, {-6, kTabRow}, {196, theme::kTouch}), Look::kPrimary);
}

void AddHandle(Node& page, VinylEditor& editor) {
    Node& handle = AddHidden(page, "vinyl_controller", Sized({132, 132}));
    editor.vinyl_controller = handle;
    MakeTapTarget(handle, "vinyl_controller").reacts = false;

    // The dark ring reaches 1.5 beyond the handle, and the white line inside it is drawn back by
    // 1.5 to the handle's own edge, so the white keeps a dark border on pale paint.
    Node& ring =
        AddShape(handle, "ring", Fill(-1.5f), theme::kInk.WithAlpha(0.55f), {.radius = 100, .outline = 5}).node();
    AddShape(ring, "line", Fill(1.5f), kWhite, {.radius = 100, .outline = 2});
    AddAccent(handle, "center", Sized({7, 7}), kDisc);
    // On the right, so that taking hold of it leaves the vinyl upright.
    Node& grip = AddRect(handle, "scale", At(kCenter, {72, 0}, Vec2{theme::kTouch}));
    // The grip's centre is 72 out while the handle's edge is at 66, so the knob sits on the rim.
    AddIcon(AddAccent(grip, "knob", Fill(7), kDisc).node(), "open_in_full", Sized({24, 24}));
    MakeTapTarget(grip, "scale");
}

/// It keeps to the left quarter of the screen, where a drag does not turn the camera.
void AddTintPanel(Node& page, Menu& menu) {
    VinylEditor& editor = menu.vinyl_editor;
    Node& panel = AddPanel(page, "vinyl_info", At(kBottomLeft, Vec2{theme::kMargin}, {212, 406}));
    panel.SetActive(false);
    editor.vinyl_info = panel;
    // A new vinyl is as white as a new car.
    Node& advice = AddShape(panel, "advice", TopStrip(-42, 36), theme::kPanel, {.radius = theme::kRadius}).node();
    // The strip begins 42 above the panel and is 36 high, which leaves a gap of 6. As a child of
    // the panel it shows and hides with it.
    AddLabel(advice, "advice_text", "PICK ITS COLOUR", Fill(),
             theme::kCaption.Centered().With(&ui::TextStyle::color, kWhite));

    Node& square = AddRect(panel, "color_picker", At(kTop, {0, -16}, Vec2{VinylTint::kSquareSide}).Pivoted(kCenter));
    AddColorSquare(square);
    // Only the marker's fill is cleared; its two rings stay, and the picked colour shows through
    // the middle.
    AddColorMarker(square).color = kClear;
    // Wider than the square, so that its very edges are easy to pick.
    MakeTapTarget(AddRect(square, "reach", Fill(-10)), "color_picker").reacts = false;
    // The field keeps the square itself, not the wider reach, so a press can fall up to 10 outside
    // what is stored here.
    editor.tint.color_picker = square;
    editor.tint.hue_slider =
        AddHueSlider(panel, "SetHUE", TopStrip(208, theme::kTouch, 6), [&editor](float hue) { editor.SetHUE(hue); });

    const Action mirror{"SetMirror", [&editor] { editor.SetMirror(); }};
    Node& button = AddButton(panel, mirror, "MIRROR", "flip", At(kBottom, {0, 80}, {176, theme::kTouch})).node();
    editor.mirror_active =
        AddShape(button, "mirror_active", Fill(), kWhite, {.radius = 6, .outline = 3, .slant = theme::kSlant});

    const Action buy{"BuyVinyl", [&menu] { menu.vinyl_browser.BuyVinyl(); }};
    Node& save =
        AddButton(panel, buy, "SAVE", "check", At(kBottom, {0, 16}, {176, theme::kTouch}), Look::kPrimary).node();
    // The caption is found by its child name "Text" and kept, so that the browser can change the
    // wording on the button.
    menu.vinyl_browser.buy_text = save.At("Text").Require<ui::Text>();
}

} // namespace

void AddLiveryScreen(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "livery_editor_menu", "LIVERY", menu);
    menu.livery_editor_menu = page;
    AddBrowser(page, menu.vinyl_browser);
    AddOwnList(page, menu.vinyl_browser);
    AddHandle(page, menu.vinyl_editor);
    AddTintPanel(page, menu);
}

} // namespace sidestreet::content
