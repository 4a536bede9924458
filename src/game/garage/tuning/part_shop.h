#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/garage/carousel.h"

namespace sidestreet {

class Part_Info;
class WheelAsset;

/// Coins for a variant of a body-part group; the first is free.
int VariantPrice(int variant, int base_price);

/// The list of body-part groups, and the carousel that previews and sells a group's variants or the rims.
class PartShop {
public:
    explicit PartShop(Menu& menu) : menu_(menu) {}

    void GoBody();
    void SelectPart(int i);
    void GoWheels();
    void NextSlot() { Browse(c_slot + 1); }
    void PrevSlot() { Browse(c_slot - 1); }
    /// Tries the chosen variant or rim on the car, and shows its price.
    void ResetSlot();
    void InstallPart();
    /// Puts what is saved back on the car.
    void Close();

    void StepCarousel() { slot_list.Step(c_slot); }
    void StepDissolve();

    // Set by the scene.
    std::vector<Handle<Node>> ui_parts; // the list's buttons, each with "Text" and "icon/icon"
    std::vector<Sprite> parts_icons;    // each is shown for the groups whose name contains its own
    std::vector<Sprite> rim_icons;
    Carousel slot_list; // each item has "icon" and "Text"
    Handle<ui::Text> part_name_text, part_price_text;
    Handle<Node> part_style; // its width shows the position in the carousel
    Handle<WheelAsset> wheel_asset;

private:
    bool part_mode() const { return static_cast<bool>(c_part_info); }
    bool wheels_mode() const { return !part_mode(); }

    void OpenCarousel(const std::string& saved_choice);
    void Browse(int slot);
    void PreviewVariant();
    void PreviewRim();
    void Dissolve_FX(float intensity);
    void EndDissolve();
    Sprite IconOf(const std::string& group) const;
    std::string OwnedKey() const;

    Menu& menu_;
    Handle<Part_Info> c_part_info; // of the open group; none for the rims
    std::string part_name;
    std::vector<Handle<Node>> car_part_slots; // the variants or the rims
    int c_slot = 0;
    int part_price = 0;
    Handle<MeshRenderer> part_fx;
    float dissolve_fx_intensity = 0;
};

} // namespace sidestreet
