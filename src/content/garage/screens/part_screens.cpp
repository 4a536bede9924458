/*
 * Builds the two pages of the part shop: a row of cards, one per part group, and a dock where a
 * carousel steps through slots beside the part's name, price and style gauge. Both pages leave
 * their nodes in menu.parts, and their buttons hold that PartShop by reference, so it must outlive
 * them. The lists of cards and icons are filled in index order, and that order has to be kept.
 */
#include "content/cars/bodies.h"
#include "content/cars/icons.h"
#include "content/cars/rims.h"
#include "content/garage/screens/screens.h"
#include "content/garage/tuning_icons.h"

namespace sidestreet::content {

using namespace widgets;

void AddBodyList(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "body_menu", "BODY", menu);
    menu.body_menu = page;
    PartShop& parts = menu.parts;

    constexpr Vec2 kSize{174, 116};
    Node& row = AddRow(page, "groups", Dock(kSize.y), 0.5f);
    for (int group = 0; group < std::ssize(kPartGroupNames); ++group) {
        // The group is captured by value, because the loop variable has moved on, and is gone, by
        // the time a card is pressed.
        const Action open{"SelectPart:" + std::to_string(group), [&parts, group] { parts.SelectPart(group); }};
        Node& card = AddCard(row, open, Sized(kSize)).node();
        // The picture is 112 high and centred 17 up, so its top is at 73 while the card ends at
        // 58: it stands 15 above the card.
        AddPicture(AddRect(card, "icon", At(kCenter, {0, 17}, {112, 112})), "icon", Fill());
        AddLabel(card, "Text", "", BottomStrip(9, 30, 8), theme::kHeading.Sized(20).Centered());
        // Card and icon are pushed together, so the group number is the index into both lists.
        parts.ui_parts.push_back(card);
        parts.parts_icons.push_back(TuningIcon(kPartGroupNames[group]));
    }
}

void AddPartCarousel(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "Customization_Part", "PARTS", menu);
    menu.Customization_Part = page;
    PartShop& parts = menu.parts;
    for (int rim = 0; rim < kRimCount; ++rim) parts.rim_icons.push_back(RimIcon(rim));

    Node& dock = AddPanel(page, "dock", Dock(116));
    parts.part_name_text =
        AddLabel(dock, "part_name_text", "", At(kMidLeft, {22, 28}, {200, 32}), theme::kHeading.Sized(26));
    parts.part_price_text = AddLabel(dock, "part_price_text", "", At(kMidLeft, {22, -6}, {200, 32}),
                                     theme::kHeading.Sized(26).Colored(theme::kGold));
    parts.part_style = AddGauge(dock, "part_style", At(kMidLeft, {22, -36}, {190, 6})).node();

    const CarouselView strip =
        AddCarousel(dock, parts.slot_list, At(kCenter, {10, 0}, {470, 108}), 72, {92, 92},
                    {"PrevSlot", [&parts] { parts.PrevSlot(); }}, {"NextSlot", [&parts] { parts.NextSlot(); }});
    // The well, picture and count go on the first item now, before the list is filled, so that
    // further items can be made after it.
    AddShape(strip.first_item, "well", Fill(), theme::kWell, {.radius = 8});
    AddPicture(strip.first_item, "icon", Fill(5));
    AddLabel(strip.first_item, "Text", "", At(kBottomRight, {-4, 1}, {24, 18}),
             theme::kValue.Sized(14).RightAligned().Shadowed());

    AddButton(dock, {"InstallPart", [&parts] { parts.InstallPart(); }}, "INSTALL", "check",
              At(kMidRight, {-20, 0}, {176, 64}), Look::kPrimary);
}

} // namespace sidestreet::content
