#pragma once

#include <optional>
#include <string>

#include "game/garage/livery/body_surface.h"
#include "game/garage/livery/vinyl_slots.h"
#include "game/garage/livery/vinyl_tint.h"
#include "game/garage/screen_modes.h"

namespace sidestreet {

/// Places one vinyl on the car. A handle on the screen stands over it: a ray through the handle finds the spot on the
/// body, and a second grip beside it scales and turns the vinyl.
///
/// On the car's livery canvas slot i is always child i. The twin of the selected vinyl lies loose after them all.
class VinylEditor {
public:
    explicit VinylEditor(Menu& menu) : menu_(menu) {}

    bool selected() const { return grip_ != VinylGrip::kNone; }
    VinylGrip grip() const { return grip_; }

    /// A white, single vinyl is what the next selection starts as.
    void ResetStyle();
    /// Adds a new vinyl in the middle of the canvas.
    void SelectVinyl(const std::string& category, int index);
    void EditVinyl(int index);
    /// Both store the selected vinyl and let go of it: in the lowest free slot, or in the one that it came from.
    void SaveNewVinyl() { SaveIn(Slots().Count()); }
    void SaveMyVinyl() { SaveIn(vinyl_slot_index); }
    /// Lets go of it. The car shows what is saved, so anything else is dropped.
    void Deselect();
    /// Rebuilds the car's vinyls from its slots.
    void Restore();

    /// A press on `target`, and its end.
    void Grab(const Node& target);
    void Release();
    void Step();
    /// After the camera's step: keeps the idle handle over the vinyl.
    void FollowCamera();

    /// Gives the vinyl a twin on the other side of the car, or takes it away.
    void SetMirror();
    void SetHUE(float hue);
    void ResetVinylColor();

    // Set by the scene.
    Handle<Node> vinyl_controller; // sizes are measured from its child 1; its child "scale" is the second grip
    Handle<Node> vinyl_info;       // a control that holds the tint's controls and the mirror button
    Handle<ui::Image> mirror_active;
    VinylTint tint;

private:
    bool moving_vinyl() const { return grip_ == VinylGrip::kMoving; }
    bool scaling() const { return grip_ == VinylGrip::kScaling; }

    VinylSlots Slots() const;
    /// The selected vinyl as it now lies on the car.
    SavedVinyl Placed() const;
    void SaveIn(int slot);
    bool AddToCar(const SavedVinyl& vinyl, bool edit_mode);
    void Select(const SavedVinyl& vinyl);
    void RemoveFromCar();
    void ShowMirror(int mirrored);

    void Drag();
    void ScaleAndTurn();
    void PlaceTwin();
    void Raycast_UI_Update();
    void RaycastLiveryHit();
    void RaycastNewVinylPos();

    Menu& menu_;
    VinylGrip grip_ = VinylGrip::kNone;
    std::string vinyl_category;
    int vinyl_index = 0;
    int vinyl_slot_index = 0;
    int v_mirror = 0;
    Handle<Node> car_vinyl, car_vinyl_mirrored;
    std::optional<BodyPoint> last_ray_hit_point; // where the vinyl is on the body
    std::optional<float> def_dist;               // from the handle to the pointer when the scaling began
};

} // namespace sidestreet
