#pragma once

#include "engine/ui/control.h"

namespace sidestreet::ui {

/// A value picked along a horizontal track.
class Slider : public Control {
public:
    static constexpr bool kCopyable = true;

    float value() const { return value_; }
    /// Clamps it to the range and raises `changed`.
    void SetValue(float value);

    void OnEnable() override { Show(); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;

    float min = 0;
    float max = 1;
    Event<float> changed;

    Handle<Node> track; // its width spans the range
    Handle<Node> knob;  // optional child of the track, anchored at the value
    Handle<Node> bar;   // optional child of the track, stretched from 0 (or the nearer end) to the value

private:
    void Show();

    float value_ = 0;
};

} // namespace sidestreet::ui
