#pragma once

#include <vector>

#include "game/drive/fwd.h"

namespace sidestreet {

/// The on-screen pedals and the three driving options. With no car they do nothing.
class DriveControls {
public:
    explicit DriveControls(Gameplay_UI& game) : game_(game) {}

    /// Before the car is spawned, which takes the option.
    void LoadDriftMode();
    void LoadCarOptions();

    // Each toggles its option and saves it.
    void SetDriftMode();
    void SetManualGearbox();
    void SetAccelerometerMode();

    void SetGas(float value);
    void SetBrake(float value);
    void SetSteering(float value);
    /// An arrow pressed (`side` -1 or 1) or let go. A thumb that rolls from one arrow to the other presses the second
    /// before it lifts from the first, so the arrow pressed last steers for as long as it is held.
    void HoldSteering(int side, bool held);
    void SetEbrake(float value);
    void NosInput(bool held);
    void ShiftUp();
    void ShiftDown();

    // Set by the scene.
    Handle<Node> drift_mode_button_led;
    Handle<Node> manual_gearbox_button_led;
    Handle<Node> accelerometerModeButtonLed;
    Handle<Node> gearbox_menu;
    Handle<Node> accelerometerModeControlsUI;
    Handle<Node> arrowsModeControlsUI;

    bool drift_mode_global = false;

private:
    void ShowGearbox();
    void SetControlsUI();

    Gameplay_UI& game_;
    std::vector<int> held_sides_; // in the order pressed
};

} // namespace sidestreet
