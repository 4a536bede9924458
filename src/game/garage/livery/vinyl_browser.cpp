/*
 * Runs the two strips of the livery editor: the sprites of a category, and the vinyls already on
 * the car. vinyl_editing tells which strip is in use and whether BuyVinyl saves an old vinyl or a
 * new one. The selection belongs to the vinyl editor, and ShowLists hides both strips while there
 * is one. An item's place in its strip gives its sprite or slot number, so the car's strip is
 * built anew after a save or a removal.
 */
#include "game/garage/livery/vinyl_browser.h"

#include <fmt/core.h>

#include "engine/physics/rigid_body.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/vinyls.h"
#include "game/garage/menu.h"

namespace sidestreet {
namespace {

constexpr float kScrollPerDrag = 25;
constexpr float kBrowserScrollPerItem = 50;
constexpr float kListScrollPerItem = 150;
constexpr Color kTabOff = kWhite.WithAlpha(0.03f);

// Works from the end down to the pattern at child 0, which AddItem copies. The loop ends only
// because Destroy lowers the child count at once.
void ClearItems(Node& strip) {
    while (strip.child_count() > 1) strip.child(strip.child_count() - 1).Destroy();
}

/// The item's control is named after the operation that a tap on it leads to.
Node& AddItem(Node& strip, const Sprite& sprite, std::string_view operation) {
    // Counted before the copy joins the strip: with the pattern alone the first item gets 0, and a
    // control named like "SelectVinyl:0".
    const int index = strip.child_count() - 1;
    Node& item = strip.child(0).Copy(&strip);
    item.Require<ui::Control>().name = fmt::format("{}:{}", operation, index);
    item.At("vinyl").Require<ui::Image>().sprite = sprite;
    item.At("vinyl").SetActive(static_cast<bool>(sprite));
    // A copy of a pattern that is switched off would otherwise stay unseen.
    item.SetActive(true);
    return item;
}

int IndexOf(const Node& item) {
    // The pattern takes place 0, so the item at place 3 is number 2.
    return item.sibling_index() - 1;
}

} // namespace

void VinylBrowser::GoLiveryEditor() {
    // The editor casts rays at the paint to place a vinyl, and these colliders are what they hit.
    // Close takes them off again.
    menu_.car->CreateMeshColliders();
    VinylSlots slots(menu_.car->keys());
    // Comes before Restore, which builds one child for each slot from 0 up to the count.
    slots.CloseGaps();
    menu_.vinyl_editor.Restore();

    OpenVinylsBrowser();
    // The browser is opened first in any case, since that sets the modes and resets the style.
    if (slots.Count() > 0) GoMyVinylsList();
}

void VinylBrowser::Close() {
    menu_.modes.livery_editor_mode = false;
    menu_.orbit.zoom = 1;
    menu_.orbit.ResetPivot();
    menu_.orbit.SwingHome();
    menu_.car->RemoveMeshColliders();
    menu_.car->rig.carRigidBody->SetKinematic(false); // held still, it would not settle to a new ride height
    menu_.car->Start(menu_.car->disable_livery_cam());
}

void VinylBrowser::OpenVinylsBrowser() {
    menu_.modes.customization_mode = false;
    menu_.modes.livery_editor_mode = true;
    menu_.vinyl_editor.ResetStyle();
    vinyl_editing = false;
    GoVinylCategory("shapes");
}

void VinylBrowser::GoVinylCategory(const std::string& value) {
    menu_.FlashLoading();
    vinyl_category = value;
    ResetVinylBrowser();
    ui::SetAnchoredPosition(*vinyls_browser_list, {kStripStart, 0});
    ShowLists();
}

void VinylBrowser::GoMyVinylsList() {
    menu_.FlashLoading();
    vinyl_editing = true;
    ResetMyVinylsBrowser();
    ui::SetAnchoredPosition(*my_vinyls_browser_list, {kStripStart, 0});
    ShowLists();
}

void VinylBrowser::ShowLists() {
    // A selected vinyl hides both lists, so this has to run again whenever the selection changes.
    const bool browsing = !menu_.vinyl_editor.selected();
    vinyls_browser->SetActive(browsing && !vinyl_editing);
    my_vinyls_browser->SetActive(browsing && vinyl_editing);
    buy_text->text = vinyl_editing ? "SAVE" : fmt::format("BUY  {} C", vinyl_price);
}

std::span<const Sprite> VinylBrowser::SetNamed(const std::string& name) const {
    const int category = Vinyls::CategoryOf(name);
    // An unknown name is given the shapes category too, so that set is handed out only for its own
    // name.
    if (category == Vinyls::kShapes && name != "shapes") return {};
    return *vinyl_manager->SetOf(category);
}

void VinylBrowser::ResetVinylBrowser() {
    for (const Handle<ui::Image>& tab : tabs) tab->color = tab->node().name() == vinyl_category ? kWhite : kTabOff;
    ClearItems(*vinyls_browser_list);
    for (const Sprite& sprite : SetNamed(vinyl_category)) AddItem(*vinyls_browser_list, sprite, "SelectVinyl");
}

void VinylBrowser::ResetMyVinylsBrowser() {
    ClearItems(*my_vinyls_browser_list);
    const VinylSlots slots(menu_.car->keys());
    for (int slot = 0, count = slots.Count(); slot < count; ++slot) {
        const SavedVinyl vinyl = slots.Load(slot);
        const std::span<const Sprite> set = SetNamed(vinyl.category);
        // A vinyl whose sprite is not found still gets an item, with its picture hidden. The items
        // after it keep their slot numbers, and it can still be deleted.
        const bool known = vinyl.index >= 0 && vinyl.index < std::ssize(set);
        Node& item = AddItem(*my_vinyls_browser_list, known ? set[vinyl.index] : Sprite{}, "EditVinyl");
        item.At("delete").Require<ui::Control>().name = fmt::format("RemoveVinyl:{}", slot);
    }
}

void VinylBrowser::Step() {
    Node& strip = vinyl_editing ? *my_vinyls_browser_list : *vinyls_browser_list;
    const float per_item = vinyl_editing ? kListScrollPerItem : kBrowserScrollPerItem;
    // The count includes the pattern: four of the car's own vinyls make five children, so x runs
    // from -600 down to -600 - 5 * 150 = -1350.
    const float end = kStripStart - static_cast<float>(strip.child_count()) * per_item;
    const float x = ui::AnchoredPosition(strip).x + menu_.pointer.moves_final.x * kScrollPerDrag;
    ui::SetAnchoredPosition(strip, {std::clamp(x, end, kStripStart), 0});
}

void VinylBrowser::Tap(const Node& target) {
    if (vinyls_browser_list == target.parent()) {
        menu_.vinyl_editor.SelectVinyl(vinyl_category, IndexOf(target));
    } else if (my_vinyls_browser_list == target.parent()) {
        menu_.vinyl_editor.EditVinyl(IndexOf(target));
    } else if (target.name() == "delete") {
        // The delete control is a child of its item, and the item's place is what gives the slot.
        RemoveVinyl(IndexOf(*target.parent()));
    }
    ShowLists();
}

void VinylBrowser::BuyVinyl() {
    if (!menu_.vinyl_editor.selected()) return;
    if (vinyl_editing) {
        menu_.vinyl_editor.SaveMyVinyl();
    } else {
        // Room is checked before payment, so a full car costs nothing. If either test fails the
        // vinyl stays selected.
        if (VinylSlots(menu_.car->keys()).Full() || !menu_.Pay(vinyl_price)) return;
        menu_.vinyl_editor.SaveNewVinyl();
    }
    GoMyVinylsList();
}

void VinylBrowser::DropVinyl() {
    // Deselecting rebuilds the car from its slots, which drops the unsaved vinyl or undoes the
    // changes to a saved one.
    menu_.vinyl_editor.Deselect();
    vinyl_editing ? GoMyVinylsList() : GoVinylCategory(vinyl_category);
}

void VinylBrowser::RemoveVinyl(int index) {
    menu_.FlashLoading();
    // The slot goes first, because the paint and the list are then both rebuilt from the slots.
    VinylSlots(menu_.car->keys()).Remove(index);
    menu_.vinyl_editor.Restore();
    ResetMyVinylsBrowser();
}

} // namespace sidestreet
