#include "game/garage/camera/garage_pointer.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/queries.h"

namespace sidestreet {
namespace {

constexpr float kTapSlip = 3; // pixels
constexpr float kMaxCarried = 2;
constexpr float kFollowRate = 0.1f;
constexpr float kVinylFollowRate = 0.7f;
constexpr float kMouseAxisPerUnit = 0.6f;
constexpr float kTouchPixelsPerUnit = 20;

/// Whether a drag at `point` belongs to the fitment slider or to the vinyl's colour controls.
bool OverControls(Vec2 point, const ScreenModes& modes, VinylGrip grip) {
    const Vec2 share = point / Device::Current().screen_size;
    const bool tinting = grip == VinylGrip::kIdle || grip == VinylGrip::kScaling;
    return (modes.adjust_mode && share.y < 0.2f) || (tinting && share.x < 0.25f);
}

bool OnTuningList(const ScreenModes& modes) {
    return modes.customization_mode || modes.body_mode;
}

bool SinglePointer() {
    return Device::IsDesktop() || Input::Touches().size() == 1;
}

} // namespace

void GaragePointer::Step(const ScreenModes& modes, VinylGrip grip) {
    Device::IsPhone() ? StepTouch(modes, grip) : StepMouse(modes, grip);
}

void GaragePointer::StepMouse(const ScreenModes& modes, VinylGrip grip) {
    // The motion that comes with a press only brought the pointer to where it went down. A pen, a touch screen or a
    // remote desktop jumps there in one event, and a click on a popup would otherwise fling the camera round.
    const Vec2 moves = Input::PointerPressed() ? Vec2{} : Input::MouseAxes() / kMouseAxisPerUnit;
    Input::MouseHeld() ? Follow(moves, grip) : Coast();
    if (OverControls(Input::MousePosition(), modes, grip) || OnTuningList(modes)) moves_final = {};
}

void GaragePointer::StepTouch(const ScreenModes& modes, VinylGrip grip) {
    if (!SinglePointer()) return Coast();
    const Touch& touch = Input::Touches().front();
    if (OnTuningList(modes)) moves_final = {};
    OverControls(touch.position, modes, grip) ? Coast() : Follow(touch.delta / kTouchPixelsPerUnit, grip);
}

void GaragePointer::Follow(Vec2 mouse_moves, VinylGrip grip) {
    const bool holding_vinyl = grip == VinylGrip::kMoving || grip == VinylGrip::kScaling;
    moves_final = ClampLength(moves_final, kMaxCarried);
    Ease(moves_final, mouse_moves, holding_vinyl ? kVinylFollowRate : kFollowRate);
}

void GaragePointer::Coast() {
    Ease(moves_final, {}, kFollowRate);
}

bool GaragePointer::Pressed() {
    return SinglePointer() && Input::PointerPressed();
}

bool GaragePointer::Tapped() {
    if (Pressed()) {
        touched_down_pos = Input::PointerPosition();
        touched_ = ui::ControlAt(touched_down_pos);
    }
    if (!SinglePointer() || !Input::PointerReleased()) return false;
    const Vec2 touched_up_pos = Input::PointerPosition();
    // The click that opens a screen, or closes a popup, is no tap on what then appears under the pointer.
    const bool same_control = std::exchange(touched_, {}) == ui::ControlAt(touched_up_pos);
    return same_control && glm::distance(touched_down_pos, touched_up_pos) < kTapSlip;
}

} // namespace sidestreet
