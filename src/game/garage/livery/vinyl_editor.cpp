/*
 * Holds one vinyl in hand on the car while it is moved, scaled, turned, coloured or mirrored, and
 * then writes it to a slot. The slots are what lasts; the children of the livery's container show
 * them, child n for slot n. Select puts an editable vinyl among them, and Restore clears the
 * container and builds it again from the slots. During a move the handle on the screen leads and
 * the vinyl follows by raycast; at other times FollowCamera keeps the handle over the vinyl.
 */
#include "game/garage/livery/vinyl_editor.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect.h"
#include "game/car/car.h"
#include "game/common/vinyls.h"
#include "game/garage/menu.h"

namespace sidestreet {
namespace {

constexpr float kCanvasScale = 0.25f; // of a vinyl whose saved scale is 1
constexpr float kLeastScale = 0.05f;
constexpr float kUnitsPerScale = 30; // that the pointer moves outward to add the vinyl's first size to it

constexpr float kHandlePerDrag = 20;
constexpr Vec2 kHandleReach{500, 250};
constexpr float kFocalLength = 1000; // canvas units from the camera to the plane of the handle
constexpr float kPivotDrop = 0.1f;   // m under the vinyl
constexpr float kFacing = 0.45f;     // cosine; paint that faces the camera less than this is too slanted to work on

constexpr Color kLampOff = kWhite.WithAlpha(0.025f);

} // namespace

VinylSlots VinylEditor::Slots() const {
    return VinylSlots(menu_.car->keys());
}

void VinylEditor::ResetStyle() {
    tint.Show(kWhite);
    ShowMirror(0);
}

void VinylEditor::SelectVinyl(const std::string& category, int index) {
    // One past the last saved: with three vinyls in slots 0 to 2, the new one gets 3.
    vinyl_slot_index = Slots().Count();
    Select({.index = index, .category = category, .color = tint.vinyl_color().rgb(), .mirrored = v_mirror});
}

void VinylEditor::EditVinyl(int index) {
    const SavedVinyl saved = Slots().Load(index);
    vinyl_slot_index = index;
    tint.Show(Color::FromRgb(saved.color));
    ShowMirror(saved.mirrored == 1);
    // Makes way for the editable vinyl that Select puts in the same place. The slot is not
    // touched, so leaving without saving brings the old one back.
    menu_.car->livery.VinylContainer().child(index).Destroy();
    Select(saved);
}

bool VinylEditor::AddToCar(const SavedVinyl& vinyl, bool edit_mode) {
    return menu_.car->AddVinyl(vinyl.index, Vinyls::CategoryOf(vinyl.category), vinyl.position, vinyl.rotation,
                               vinyl.scale, Color::FromRgb(vinyl.color), vinyl.mirrored, edit_mode);
}

void VinylEditor::Select(const SavedVinyl& vinyl) {
    // When the vinyl cannot be added, Restore also brings back what EditVinyl has just taken down.
    if (!AddToCar(vinyl, true)) return Restore();
    vinyl_category = vinyl.category;
    vinyl_index = vinyl.index;
    car_vinyl = menu_.car->livery.current_vinyl;
    car_vinyl_mirrored = menu_.car->livery.mirrored_vinyl;
    // Keeps each child at the number of its slot while this one is being edited.
    car_vinyl->SetSiblingIndex(vinyl_slot_index);

    grip_ = VinylGrip::kIdle;
    vinyl_info->SetActive(true);
    vinyl_controller->SetActive(true);

    // No ray has been cast for this vinyl yet, so its place in the world is looked up from its
    // texture coordinate.
    last_ray_hit_point = FindBodyPoint(*menu_.car, vinyl.position);
    RaycastNewVinylPos();
    // The cosine is 1 for paint that faces the camera and 0 for paint seen edge on. Below 0.45,
    // about 63 degrees off, the camera swings round to it.
    if (last_ray_hit_point && glm::dot(last_ray_hit_point->normal, -menu_.orbit.cam->forward()) < kFacing)
        menu_.orbit.SwingTo(last_ray_hit_point->normal);
    FollowCamera();
}

// Reads the vinyl back from its node, in the units of a slot. With a livery size of 2000, x 500 is
// stored as 0.25, and a local scale of 0.5 is stored as 2. It needs car_vinyl alive.
SavedVinyl VinylEditor::Placed() const {
    return {.index = vinyl_index,
            .category = vinyl_category,
            .position = ui::AnchoredPosition(*car_vinyl) / menu_.car->livery.size,
            .scale = car_vinyl->local_scale().x / kCanvasScale,
            .rotation = ui::Rotation(*car_vinyl),
            .color = tint.vinyl_color().rgb(),
            .mirrored = v_mirror};
}

void VinylEditor::SaveIn(int slot) {
    // Stored before Deselect, whose Restore destroys the node that Placed reads.
    Slots().Store(slot, Placed());
    Deselect();
}

void VinylEditor::Deselect() {
    grip_ = VinylGrip::kNone;
    vinyl_info->SetActive(false);
    vinyl_controller->SetActive(false);
    Restore();
}

void VinylEditor::Restore() {
    Livery& livery = menu_.car->livery;
    livery.enable_livery_cam();
    for (Node* vinyl : livery.VinylContainer().Children()) vinyl->Destroy();

    const VinylSlots slots = Slots();
    for (int slot = 0, count = slots.Count(); slot < count; ++slot) {
        // A slot whose sprite does not exist still takes its place among the children.
        if (!AddToCar(slots.Load(slot), false)) livery.VinylContainer().AddChild("Missing");
    }
}

void VinylEditor::RemoveFromCar() {
    if (car_vinyl_mirrored) car_vinyl_mirrored->Destroy();
    car_vinyl->Destroy();
}

void VinylEditor::SetMirror() {
    // The vinyl is made again with or without its twin, where it is and as large and as turned as it is.
    SavedVinyl vinyl = Placed();
    ShowMirror(1 - v_mirror);
    vinyl.mirrored = v_mirror;
    // The old nodes can go only now that Placed has read them; Select then makes new ones.
    RemoveFromCar();
    Select(vinyl);
}

void VinylEditor::ShowMirror(int mirrored) {
    v_mirror = mirrored;
    mirror_active->color = mirrored ? kWhite : kLampOff;
}

void VinylEditor::SetHUE(float hue) {
    tint.SetHUE(hue);
    ResetVinylColor();
}

void VinylEditor::ResetVinylColor() {
    // A colour picked with nothing selected stays in tint, where the next new vinyl takes it up.
    if (!selected()) return;
    car_vinyl->Require<ui::Image>().color = tint.vinyl_color();
    if (car_vinyl_mirrored) car_vinyl_mirrored->Require<ui::Image>().color = tint.vinyl_color();
}

void VinylEditor::Grab(const Node& target) {
    if (&target == vinyl_controller->Find("scale")) {
        grip_ = VinylGrip::kScaling;
        // Makes the first step of this grip take its own starting distance; one left from an
        // earlier grip would make the size jump.
        def_dist.reset();
    } else if (vinyl_controller == &target) {
        grip_ = VinylGrip::kMoving;
        menu_.pointer.moves_final = {}; // what is left of an orbit would push the vinyl off its place
    }
}

void VinylEditor::Release() {
    if (grip_ == VinylGrip::kIdle) return;
    // Left until the drag is over, since moving the pivot would shift the camera that the drag
    // casts from.
    if (moving_vinyl()) RaycastNewVinylPos();
    grip_ = VinylGrip::kIdle;
    // What is left of the drag would otherwise carry on into the orbit.
    menu_.pointer.moves_final = {};
}

void VinylEditor::Step() {
    if (moving_vinyl()) Drag();
    if (scaling()) ScaleAndTurn();
    // Comes after the drag and the scaling, so that the twin copies this frame's place and size
    // and not the last one's.
    if (car_vinyl_mirrored) PlaceTwin();
    if (grip_ == VinylGrip::kIdle && Input::PointerHeld()) Raycast_UI_Update();
}

void VinylEditor::Drag() {
    const Vec2 moved = ui::AnchoredPosition(*vinyl_controller) + menu_.pointer.moves_final * kHandlePerDrag;
    ui::SetAnchoredPosition(*vinyl_controller, glm::clamp(moved, -kHandleReach, kHandleReach));
    RaycastLiveryHit();
}

/// Off the paint the vinyl stays where it last was.
void VinylEditor::RaycastLiveryHit() {
    const Node& cam = *menu_.orbit.cam;
    // The ray runs from the camera through the handle: at the centre it goes straight ahead, and
    // at (500, 0) it goes 500 aside for every 1000 forward, about 27 degrees.
    const Vec3 through_handle = cam.rotation() * Vec3{ui::AnchoredPosition(*vinyl_controller), kFocalLength};
    std::string met;
    const std::optional<BodyPoint> hit = CastOntoBody(cam.position(), through_handle, &met);
    // Each step of a drag casts, so this is a line for a closer look only, as the angle of a turn is.
    if (!met.empty()) Log::Debug("{}", met);
    if (!hit) return;
    last_ray_hit_point = hit;
    // The reverse of the division in Placed: a texture coordinate of 0.25 on a livery of size 2000
    // lands at 500.
    const Vec2 last_vinyl_pos = hit->pixelUV * menu_.car->livery.size;
    ui::SetAnchoredPosition(*car_vinyl, last_vinyl_pos);
}

void VinylEditor::RaycastNewVinylPos() {
    // There is no point on a car without paint, and the pivot then stays where it is.
    if (!last_ray_hit_point) return;
    Log::Info("{}", last_ray_hit_point->object);
    Log::Info("LIVERY HIT!");
    menu_.orbit.MovePivot(last_ray_hit_point->position - kUp * kPivotDrop);
}

void VinylEditor::FollowCamera() {
    if (!selected() || moving_vinyl()) return;
    const Node& cam = *menu_.orbit.cam;
    const Vec3 seen =
        last_ray_hit_point ? cam.ToLocalDirection(last_ray_hit_point->position - cam.position()) : kForward;
    // Undoes the projection of RaycastLiveryHit: a point 0.5 m to the right and 2 m ahead puts the
    // handle at x 250. The floor of 0.1 keeps a point beside or behind the camera from dividing by
    // zero or changing sides. With no point, kForward gives the centre.
    const Vec2 over_vinyl = Vec2(seen) * kFocalLength / std::max(seen.z, 0.1f);
    ui::SetAnchoredPosition(*vinyl_controller, glm::clamp(over_vinyl, -kHandleReach, kHandleReach));
}

void VinylEditor::ScaleAndTurn() {
    const Vec2 pointer = ui::ScreenToLocal(*vinyl_controller, Input::PointerPosition());
    const float distance = glm::distance(pointer, ui::AnchoredPosition(vinyl_controller->child(1)));
    if (!def_dist) def_dist = distance;
    // From a def_dist of 100, a distance of 130 gives 2. A distance of 40 would give -1 and is
    // held at 0.05, so the vinyl neither vanishes nor turns inside out.
    const float scale = std::max(1 + (distance - *def_dist) / kUnitsPerScale, kLeastScale);
    // Measured at the controller's origin: a pointer straight to the right gives 0, and one
    // straight above gives 90.
    const float angle = Degrees(std::atan2(pointer.y, pointer.x));
    Log::Debug("ANGLE: {}", -angle);

    car_vinyl->SetLocalScale(scale * kCanvasScale);
    ui::SetRotation(*car_vinyl, angle);
}

void VinylEditor::PlaceTwin() {
    const Livery& livery = menu_.car->livery;
    const Vec2 position = ui::AnchoredPosition(*car_vinyl);
    // The two x positions add up to size * (1 + uv_X_offset): with size 1000, offset 0.1 and the
    // vinyl at 300, the twin stands at 800.
    ui::SetAnchoredPosition(*car_vinyl_mirrored, {livery.size * (1 + livery.uv_X_offset) - position.x, position.y});
    // The negative x flips the picture, and the opposite rotation completes the mirror image.
    car_vinyl_mirrored->SetLocalScale(car_vinyl->local_scale() * Vec3{-1, 1, 1});
    ui::SetRotation(*car_vinyl_mirrored, -ui::Rotation(*car_vinyl));
}

void VinylEditor::Raycast_UI_Update() {
    const Vec2 pointer = Input::PointerPosition();
    const ui::Control* control = ui::ControlAt(pointer);
    // The colour is picked only when the control under the pointer belongs to vinyl_info, so a
    // press on another panel leaves the vinyl as it is.
    if (control && control->node().IsWithin(*vinyl_info) && tint.PickAt(pointer)) ResetVinylColor();
}

} // namespace sidestreet
