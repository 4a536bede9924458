/*
 * Turns a point on the track into a value and shows it through the anchors of the knob and bar,
 * which therefore follow the track when it is resized.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace sidestreet::ui {
namespace {

void AnchorBetween(Node& node, float left, float right) {
    Rect& rect = node.Require<Rect>();
    rect.anchor_min.x = left;
    rect.anchor_max.x = right;
}

} // namespace

void Slider::SetValue(float value) {
    // A value that is not a number fails the comparison and becomes `min`.
    value_ = value > min ? std::min(value, max) : min;
    Show();
    changed(value_);
}

void Slider::OnDrag(Vec2 point) {
    const Area area = LocalArea(*track);
    const float value = Lerp(min, max, Clamp01((ScreenToLocal(*track, point).x - area.min.x) / area.Size().x));
    if (value != value_) SetValue(value);
}

void Slider::Show() {
    const auto share = [&](float value) { return max > min ? Clamp01((value - min) / (max - min)) : 0; };
    if (knob) AnchorBetween(*knob, share(value_), share(value_));
    // From -10 to 30, zero stands at 0.25, so a value of 10 stretches the bar from 0.25 to 0.5.
    if (bar) AnchorBetween(*bar, std::min(share(0), share(value_)), std::max(share(0), share(value_)));
}

} // namespace sidestreet::ui
