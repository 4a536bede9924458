/*
 * Builds the shop as one panel that starts inactive, with a page of coins and a page of boxes in
 * the same place. The panel comes first, then both pages, and last the link that shows the coins
 * whenever the boxes are hidden. Cards take their words, picture and colour from a product's
 * description, and a press goes to the menu's shop, with an index where several goods share a
 * method. The buttons hold the menu by reference, so it has to outlive the panel.
 */
#include "content/garage/economy/economy_screens.h"
#include "content/services/products.h"
#include "game/economy/fake_timer.h"
#include "game/economy/iap.h"
#include "game/services/ads_service.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

// Three cards and two gaps fill the width exactly: 3 * 296 + 2 * 16 = 920. Change one of these
// sizes and the others have to follow.
constexpr Vec2 kPageSize{920, 566};
constexpr float kCardWidth = 296;
constexpr float kCardGap = 16;
constexpr float kTabsHeight = 72;

/// A card lit in the product's colour.
Node& AddProductFace(Node& row, Action buy, const Product& product, float height) {
    // The wash and the rim go in before the caller adds pictures and text, since later children
    // lie over earlier ones.
    Node& card = AddCard(row, std::move(buy), Sized({kCardWidth, height})).node();
    ui::Image& wash = AddShape(card, "wash", Fill(), product.color.WithAlpha(0.02f), {.radius = theme::kRadius});
    wash.gradient = product.color.WithAlpha(0.2f);
    wash.gradient_axis = ui::Axis::kVertical;
    AddShape(card, "rim", Fill(), product.color.WithAlpha(0.45f), {.radius = theme::kRadius, .outline = 1.5f});
    return card;
}

/// Only the look of a button: the whole card takes the press.
void AddGetLabel(Node& card, std::string caption) {
    Node& label = AddAccent(card, "get", BottomStrip(18, 48, 30), {.radius = 6, .slant = theme::kSlant}).node();
    AddLabel(label, "Text", std::move(caption), Fill(), theme::kHeading.Centered());
}

// Each page has its own pair of tabs, and boxes tells which page this is. The lit tab is therefore
// settled here, and switching pages needs no restyling.
void AddTabs(Node& page, Menu& menu, bool boxes) {
    Node& tabs = AddRow(page, "tabs", TopStrip(0, theme::kTouch));
    const auto add = [&](bool of_boxes, const char* caption, const char* icon) {
        // The flag is captured by value, because the parameter is gone by the time the tab is
        // pressed.
        const Action open{of_boxes ? "BuyMisteryBoxPanelToggle:true" : "BuyMisteryBoxPanelToggle:false",
                          [&menu, of_boxes] { menu.BuyMisteryBoxPanelToggle(of_boxes); }};
        AddButton(tabs, open, caption, icon, Sized({200, theme::kTouch}),
                  of_boxes == boxes ? Look::kPrimary : Look::kPlain);
    };
    add(false, "COINS", "paid");
    add(true, "BOXES", "redeem");
}

Node& AddExtra(Node& row, Action buy, std::string_view product_id) {
    const Product product = DescribeProduct(product_id);
    Node& card = AddProductFace(row, std::move(buy), product, 116);
    AddPicture(card, "picture", At(kMidLeft, {8, 0}, {96, 96}), product.picture);
    // Text starts at 110, just past the picture, which ends at 8 + 96 = 104.
    AddLabel(card, "product_title", product.title, Fill(110, 62, 12, 14), theme::kHeading.Sized(28));
    AddLabel(card, "product_description", product.description, Fill(110, 12, 12, 56),
             theme::kBody.Sized(17).TopAligned());
    return card;
}

Node& AddCoinPage(Node& panel, Menu& menu) {
    Node& page = AddRect(panel, "coins", At(kCenter, {0, -18}, kPageSize));
    AddTabs(page, menu, false);

    Node& packs = AddRow(page, "packs", TopStrip(kTabsHeight, 362), 0.5f, kCardGap);
    for (int index = 0; index < std::ssize(kCoinPacks); ++index) {
        const Product product = DescribeProduct(kCoinPacks[index].id);
        const Action buy{"BuyCash:" + std::to_string(index), [&menu, index] { menu.shop.BuyCash(index); }};
        Node& card = AddProductFace(packs, buy, product, 362);
        // Fits between the lines of text: the name above ends at 14 + 24 = 38, and the picture
        // runs from 42 to 242 on a card 362 high.
        AddShowpiece(card, At(kTop, {0, -42}, {200, 200}), product.picture, product.color);
        AddLabel(card, "pack_name", std::string(kCoinPacks[index].name), TopStrip(14, 24),
                 theme::kCaption.Centered().Colored(kWhite));
        AddLabel(card, "product_title", product.title, BottomStrip(74, 48),
                 theme::kTitle.Centered().Colored(theme::kGold));
        AddGetLabel(card, "GET");
    }

    // The packs end at 72 + 362 = 434 and this row begins at 566 - 116 = 450, which leaves the
    // same gap of 16 as between cards.
    Node& extras = AddRow(page, "extras", BottomStrip(0, 116), 0.5f, kCardGap);
    AddExtra(extras, {"BuyFuel", [&menu] { menu.shop.BuyFuel(); }}, IAP::kFuelProduct);
    menu.shop.no_ads_button =
        AddExtra(extras, {"RemoveAds", [&menu] { menu.shop.RemoveAds(); }}, Services::AdsService::kRemovedAdsKey);
    AddTile(extras, {"Restore", [&menu] { menu.shop.Restore(); }}, "RESTORE PURCHASES", "restore",
            Sized({kCardWidth, 116}));
    return page;
}

Node& AddBoxPage(Node& panel, Menu& menu) {
    Node& page = AddHidden(panel, "misteryBoxPanel", At(kCenter, {0, -18}, kPageSize));
    AddTabs(page, menu, true);
    // The timer is added to the menu's node, not to this page, so it does not depend on the page
    // being active.
    menu.node().Add<FakeTimer>().timerText = AddReadout(page, "timerText", "timer", At(kTopRight, {-4, -6}, {290, 44}));

    const float height = kPageSize.y - kTabsHeight;
    Node& boxes = AddRow(page, "boxes", TopStrip(kTabsHeight, height), 0.5f, kCardGap);
    // The index is both cast to a BoxType and passed to BuyMisteryBox, so the two have to number
    // the boxes alike.
    for (int index = 0; index < 3; ++index) {
        const Product product = DescribeProduct(IAP::BoxProduct(static_cast<BoxType>(index)));
        const Action buy{"BuyMisteryBox:" + std::to_string(index), [&menu, index] { menu.shop.BuyMisteryBox(index); }};
        Node& card = AddProductFace(boxes, buy, product, height);
        const Place stand = At(kCenter, {0, 86}, {210, 210});
        // Each box stands larger than the one before: scales of 0.95, 1.13 and 1.31 turn 210 into
        // about 200, 237 and 275.
        AddShowpiece(card, stand, product.picture, product.color).node().SetLocalScale(0.95f + 0.18f * index);
        AddLabel(card, "product_title", product.title, BottomStrip(146, 46), theme::kTitle.Centered());
        AddLabel(card, "product_description", product.description, BottomStrip(80, 60, 24),
                 theme::kBody.Sized(18).Centered().TopAligned());
        AddGetLabel(card, "OPEN");
    }
    return page;
}

} // namespace

void AddShopPanel(Node& parent, Menu& menu) {
    ui::Image& face = AddShape(parent, "iap_menu", Fill(), theme::kInk);
    face.gradient = Color::Hex(0x1f1b38);
    face.gradient_axis = ui::Axis::kVertical;
    face.takes_pointer = true;
    Node& panel = face.node();
    ui::SetAnchoredPosition(panel, {0, Shop::kHiddenY});
    panel.SetActive(false);
    menu.shop.iap_menu = panel;

    const Place corner = At(kTopLeft, {theme::kMargin, -14}, Vec2{theme::kTouch});
    AddIconButton(panel, {"Back", [&menu] { menu.Back(); }}, "arrow_back", corner).shortcut = Key::kEscape;
    AddTitle(panel, "shop_title", "SHOP", At(kTopLeft, {92, -14}, {210, theme::kTouch}));
    AddLabel(panel, "shop_notice", "NO MONEY IS EVER TAKEN", BottomStrip(16, 28), theme::kCaption.Centered());

    const Handle<Node> coins = AddCoinPage(panel, menu);
    menu.shop.misteryBoxPanel = AddBoxPage(panel, menu);
    // Whoever switches the box page need not touch the coins: showing the boxes turns the coins
    // off, and hiding them brings the coins back.
    menu.shop.misteryBoxPanel->Add<WhenShown>([coins](bool shown) { coins->SetActive(!shown); });
}

} // namespace sidestreet::content
