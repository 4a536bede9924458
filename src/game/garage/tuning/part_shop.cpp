/*
 * Lets the player browse body parts or rims on the car and buy one. GoBody fills the list of
 * groups, and SelectPart or GoWheels loads car_part_slots and opens the carousel at the saved
 * choice. Every move goes through ResetSlot, which previews the slot and works out its price, and
 * InstallPart charges that same part_price. Whether c_part_info is set decides between parts and
 * rims throughout, so it must be set or cleared before the carousel opens.
 */
#include "game/garage/tuning/part_shop.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/part_info.h"
#include "game/common/wheel_info.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr float kDissolvePerStep = 0.04f;

// Where the camera goes to show a thing: from the side, turned toward its end of the car.
constexpr Vec3 kWheelView{1, 0, 0.3f};

// Uses the middle of the variant's bounds, or its position if it has no renderer, in the car's own
// axes. The camera's height follows only partly: a centre at height 1 gives 0.4 + 0.6 = 1.0.
Vec3 ViewOf(const Node& variant, const Node& car) {
    const MeshRenderer* renderer = variant.Get<MeshRenderer>();
    const Vec3 center = car.ToLocalPoint(renderer ? renderer->WorldBounds().center() : variant.position());
    return {1.5f, 0.4f + center.y * 0.6f, center.z};
}

/// `view` is in the car's axes and from its right; the camera keeps to the side that it is on.
void Show(Vec3 view, Menu& menu) {
    const Node& car = menu.car->node();
    if (car.ToLocalPoint(menu.orbit.cam->position()).x < 0) view.x = -view.x;
    // Only the car's rotation is applied, so the view stays an offset that does not include the
    // car's position.
    menu.orbit.SwingTo(car.rotation() * view);
}

} // namespace

int VariantPrice(int variant, int base_price) {
    // The price rises with the position: variant 2 at a base price of 1000 costs 1200.
    return TruncateToInt(static_cast<float>(variant) * 0.6f * static_cast<float>(base_price));
}

Sprite PartShop::IconOf(const std::string& group) const {
    Sprite last_match;
    for (const Sprite& icon : parts_icons) {
        // There is no early exit, so the last matching icon wins and a more specific name can be
        // placed after a general one. Without a match the result is empty, and GoBody then leaves
        // the button's picture alone.
        if (group.find(icon.name) != std::string::npos) last_match = icon;
    }
    return last_match;
}

void PartShop::GoBody() {
    menu_.modes.customization_mode = false;
    menu_.modes.body_mode = true;

    const std::vector<Handle<Node>>& c_parts = menu_.car->looks.customize_parts;
    for (size_t i = 0; i < ui_parts.size(); ++i) {
        const Node* group = i < c_parts.size() ? c_parts[i].get() : nullptr;
        // Buttons without a group are hidden instead of closing the gap, so button i still stands
        // for customize_parts[i], the index that SelectPart takes.
        ui_parts[i]->SetActive(group != nullptr);
        if (!group) continue;
        ui_parts[i]->At("Text").Require<ui::Text>().text = group->name();
        if (Sprite icon = IconOf(group->name())) ui_parts[i]->At("icon/icon").Require<ui::Image>().sprite = icon;
    }
}

void PartShop::SelectPart(int i) {
    const Node& group = *menu_.car->looks.customize_parts.at(i);
    const std::vector<Node*> variants = group.Children();
    // Leaves before any state changes, so an empty group keeps the list open.
    if (variants.empty()) return;

    c_part_info = group.Require<Part_Info>();
    part_name = c_part_info->name;
    car_part_slots.assign(variants.begin(), variants.end());
    menu_.modes.body_mode = false;
    OpenCarousel(menu_.car->keys().Part(part_name));
    Show(ViewOf(*variants.back(), menu_.car->node()), menu_);
}

void PartShop::GoWheels() {
    // Clearing this switches wheels_mode on, which OpenCarousel and ResetSlot depend on.
    c_part_info = nullptr;
    part_name = "WHEELS";
    car_part_slots = wheel_asset->wheels;
    menu_.modes.customization_mode = false;
    // The front rim alone decides where the carousel starts; InstallPart stores the same rim for
    // both axles.
    OpenCarousel(menu_.car->keys().Wheel(CarKeys::kFront));
    Show(kWheelView, menu_);
}

void PartShop::OpenCarousel(const std::string& saved_choice) {
    const int count = static_cast<int>(car_part_slots.size());
    c_slot = SaveBridge::GetIntOP(saved_choice, 0);
    // A saved slot may lie outside the present list, in which case the first one is shown.
    if (c_slot < 0 || c_slot >= count) c_slot = 0;

    slot_list.Reset(count, c_slot);
    for (int slot = 0; slot < count; ++slot) {
        const Node& item = slot_list.item(slot);
        // rim_icons must have an entry for each rim, in the same order as the wheel asset.
        item.At("icon").Require<ui::Image>().sprite = wheels_mode() ? rim_icons.at(slot) : IconOf(part_name);
        item.At("Text").Require<ui::Text>().text = std::to_string(slot + 1);
    }
    menu_.modes.customization_part_mode = true;
    ResetSlot();
}

void PartShop::Browse(int slot) {
    if (slot < 0 || slot >= std::ssize(car_part_slots)) return;
    c_slot = slot;
    ResetSlot();
}

void PartShop::ResetSlot() {
    wheels_mode() ? PreviewRim() : PreviewVariant();
    // Has to follow the preview, which sets the full price; an owned slot then costs nothing.
    if (SaveBridge::GetIntOP(OwnedKey(), 0) == 1) part_price = 0;

    part_name_text->text = part_name;
    part_price_text->text = part_price == 0 ? "FREE" : std::to_string(part_price) + " C";
    // At least 1, so a single slot does not divide by zero. With five slots, slot 2 gives 2 / 4 =
    // 0.5.
    const float last = std::max(static_cast<float>(car_part_slots.size()) - 1, 1.0f);
    part_style->SetLocalScale({static_cast<float>(c_slot) / last, 1, 1});
}

void PartShop::PreviewVariant() {
    menu_.car->SetPart(part_name, c_slot);
    part_price = VariantPrice(c_slot, c_part_info->price);

    // Must come before part_fx is replaced, since it finishes the effect on the variant shown
    // until now.
    EndDissolve();
    part_fx = car_part_slots[c_slot]->Get<MeshRenderer>();
    dissolve_fx_intensity = 1;
}

void PartShop::PreviewRim() {
    menu_.car->SetFrontWheels(c_slot);
    menu_.car->SetRearWheels(c_slot);
    const auto& wheel_info = car_part_slots[c_slot]->Require<Wheel_Info>();
    part_price = wheel_info.price;
}

std::string PartShop::OwnedKey() const {
    const CarKeys keys = menu_.car->keys();
    return wheels_mode() ? keys.WheelOwned(c_slot) : keys.PartOwned(part_name, c_slot);
}

void PartShop::InstallPart() {
    // Free and already owned slots skip payment, the ownership mark and the hint, but are still
    // saved as the car's choice below.
    if (part_price > 0) {
        if (!menu_.Pay(part_price)) return;
        SaveBridge::SetIntOP(OwnedKey(), 1);
        menu_.ShowHint(wheels_mode() ? "Wheels installed!" : part_name + " installed!");
    }
    const CarKeys keys = menu_.car->keys();
    if (wheels_mode()) {
        SaveBridge::SetIntOP(keys.Wheel(CarKeys::kFront), c_slot);
        SaveBridge::SetIntOP(keys.Wheel(CarKeys::kRear), c_slot);
    } else {
        SaveBridge::SetIntOP(keys.Part(part_name), c_slot);
    }
    menu_.Back();
}

void PartShop::Close() {
    menu_.modes.customization_part_mode = false;
    menu_.car->SetAllParts();
    menu_.car->SetMyWheels();
    menu_.orbit.SwingHome(); // the hub takes no drags of the mouse
}

void PartShop::StepDissolve() {
    if (!part_fx) return;
    // The value is applied before it is lowered, so one of zero or less is written before part_fx
    // is dropped. From 1, that takes about 25 steps.
    Dissolve_FX(dissolve_fx_intensity);
    if (dissolve_fx_intensity > 0) {
        dissolve_fx_intensity -= kDissolvePerStep;
    } else {
        part_fx = nullptr;
    }
}

/// A variant left half dissolved would have holes in it when Back puts it on the car again.
void PartShop::EndDissolve() {
    if (part_fx) Dissolve_FX(0);
}

void PartShop::Dissolve_FX(float intensity) {
    part_fx->ForMaterialsNamed("Body", [intensity](Material& paint) { paint.SetFloat("Dissolve", intensity); });
}

} // namespace sidestreet
