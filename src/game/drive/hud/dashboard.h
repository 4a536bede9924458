#pragma once

#include <string>

#include "game/drive/fwd.h"

namespace sidestreet {

/// Minutes, seconds and milliseconds: 65.25 gives "01:05:250".
std::string time_to_string(float seconds);

/// The readouts of the car, the race and the frame rate.
class Dashboard {
public:
    explicit Dashboard(Gameplay_UI& game) : game_(game) {}

    void MeasureFrame();
    void ShowFrameRate();
    // These three need the car.
    void ShowHealth();
    void DASH();
    void RaceInfo();

    // Set by the scene.
    Handle<Node> health_bar; // scaled along x
    Handle<ui::Text> health_text;
    Handle<ui::Text> fps_text;
    Handle<Node> rpm_pointer; // turned to 141° at rest, and 165° less for every 7000 rpm
    Handle<ui::Text> speed_text;
    Handle<ui::Text> gear_text;
    Handle<ui::Text> lap_text;
    Handle<ui::Text> place_text;
    Handle<ui::Text> lap_time_text; // also the test drive's clock; its node starts hidden

    float hp = 0;
    float rpm = 0; // the needle's value: the exhaust's pitch, smoothed

private:
    Gameplay_UI& game_;
    float rpm_delta = 0;
    float deltaTime = 0; // s, smoothed
    float fps = 0;
    float delay = 0; // s since the frame rate was written
};

/// The nitro gauge.
class NOSIndicator : public Component {
public:
    void OnStep() override;
    void SetNosValue(float value);

    Handle<Gameplay_UI> gameplayUi;
    Handle<ui::Image> nosValueImage;
};

} // namespace sidestreet
