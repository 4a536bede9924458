#include "game/drive/drive_controls.h"

#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr std::string_view kDriftModeKey = "DriftMode";
constexpr std::string_view kManualGearboxKey = "ManualGearbox";
constexpr std::string_view kControlsModeKey = "ControlsMode";

} // namespace

void DriveControls::LoadDriftMode() {
    drift_mode_global = SaveBridge::GetIntOP(kDriftModeKey, 0) == 1;
    drift_mode_button_led->SetActive(drift_mode_global);
}

void DriveControls::LoadCarOptions() {
    if (!game_.car) return;
    game_.car->gearbox.AutoGearBox = SaveBridge::GetIntOP(kManualGearboxKey, 0) == 0;
    ShowGearbox();
    game_.car->player.ControlsMode = SaveBridge::GetIntOP(kControlsModeKey, 0) == 1;
    SetControlsUI();
}

void DriveControls::SetDriftMode() {
    if (!game_.car) return;
    SaveBridge::SetIntOP(kDriftModeKey, !drift_mode_global);
    LoadDriftMode();
    game_.car->tyres.drift_mode = game_.car->tyres.drift_mode_active = drift_mode_global;
}

void DriveControls::SetManualGearbox() {
    if (!game_.car) return;
    bool& automatic = game_.car->gearbox.AutoGearBox;
    automatic = !automatic;
    SaveBridge::SetIntOP(kManualGearboxKey, !automatic);
    ShowGearbox();
}

void DriveControls::SetAccelerometerMode() {
    if (!game_.car) return;
    game_.car->ChangeControlsMode();
    SetSteering(0); // or the last tilt would go on steering until an arrow is touched
    SaveBridge::SetIntOP(kControlsModeKey, game_.car->player.ControlsMode);
    SetControlsUI();
}

void DriveControls::ShowGearbox() {
    const bool manual = !game_.car->gearbox.AutoGearBox;
    gearbox_menu->SetActive(manual);
    manual_gearbox_button_led->SetActive(manual);
}

void DriveControls::SetControlsUI() {
    const bool tilt = game_.car->player.ControlsMode != 0;
    accelerometerModeButtonLed->SetActive(tilt);
    accelerometerModeControlsUI->SetActive(tilt);
    arrowsModeControlsUI->SetActive(!tilt);
}

void DriveControls::SetGas(float value) {
    if (game_.car) game_.car->inputs.ThrottleValue = value;
}

void DriveControls::SetBrake(float value) {
    if (game_.car) game_.car->inputs.BrakeValue = value;
}

void DriveControls::SetSteering(float value) {
    if (game_.car) game_.car->inputs.SteerValue = value;
}

void DriveControls::HoldSteering(int side, bool held) {
    std::erase(held_sides_, side);
    if (held) held_sides_.push_back(side);
    SetSteering(held_sides_.empty() ? 0 : static_cast<float>(held_sides_.back()));
}

void DriveControls::SetEbrake(float value) {
    if (game_.car) game_.car->inputs.EBrakeValue = value;
}

void DriveControls::NosInput(bool held) {
    if (game_.car) game_.car->nitro.NOS_Input = held;
}

// The routines run on the car, so that they cannot outlive it.
void DriveControls::ShiftUp() {
    Car* car = game_.car.get();
    if (car && car->gearbox.gear < std::ssize(car->gearbox.gears) - 1) car->Start(car->ShiftUp());
}

void DriveControls::ShiftDown() {
    if (game_.car) game_.car->Start(game_.car->ShiftDown());
}

} // namespace sidestreet
