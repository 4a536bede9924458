/*
 * Moves the content by its anchored position, measuring its bounds in the view's own coordinates.
 * OnDrag moves it at once and adds up the offset; OnFrame turns that sum into a velocity while the
 * view is held, and spends the velocity as a glide after the release. Drags, wheel steps and
 * glides pass through MoveBy, which keeps to the limits, while SetNormalizedPosition goes round
 * them.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect.h"

namespace sidestreet::ui {
namespace {

constexpr float kUnitsPerNotch = 80;
constexpr float kGlideDrag = 6;    // per second
constexpr float kSlowestGlide = 8; // units a second
constexpr float kFits = 0.01f;     // units

} // namespace

Area ScrollView::ContentArea() const {
    // `content` must be set here; MoveBy checks that before it calls.
    if (Layout* layout = content->Get<Layout>()) layout->Apply(); // its children may have changed in this frame
    const Placement bounds = Placement::Of(extent && extent->IsWithin(*content) ? *extent : *content);
    return (Placement::Of(node()).to_screen.Inverse() * bounds.to_screen).Around(bounds.area);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Area view = LocalArea(node());
    const Area area = ContentArea();
    const Vec2 travel = area.Size() - view.Size();
    Vec2 position;
    for (const int axis : {0, 1}) {
        // With the view from 0 to 100 and the content from -50 to 250, the travel is 200 and the
        // position is 50 / 200 = 0.25.
        if (travel[axis] > kFits) position[axis] = (view.min[axis] - area.min[axis]) / travel[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Area view = LocalArea(node());
    const Area area = ContentArea();
    const Vec2 travel = area.Size() - view.Size();
    Vec2 anchored = AnchoredPosition(*content);
    for (const int axis : {0, 1}) {
        // Shifts the low edge from where it is to where the position wants it. In the same
        // example, position 1 moves the content by 0 - 200 + 50 = -150, which puts its high edge
        // at 100.
        if (travel[axis] > kFits) anchored[axis] += view.min[axis] - position[axis] * travel[axis] - area.min[axis];
    }
    SetAnchoredPosition(*content, anchored);
    velocity_ = {};
}

void ScrollView::Scroll(float notches) {
    const float units = notches * kUnitsPerNotch;
    velocity_ = {};
    // A positive notch moves the content down and shows what is above. With both directions on,
    // the wheel works the vertical one.
    MoveBy(vertical ? Vec2{0, -units} : Vec2{units, 0});
}

void ScrollView::OnPress(Vec2 point) {
    last_point_ = point;
    velocity_ = {};
    held_ = true;
}

void ScrollView::OnDrag(Vec2 point) {
    const Vec2 offset = ScreenToLocal(node(), point) - ScreenToLocal(node(), std::exchange(last_point_, point));
    dragged_ += offset;
    MoveBy(offset);
}

void ScrollView::OnRelease(bool /*completed*/) {
    held_ = false;
}

void ScrollView::OnFrame() {
    const float seconds = Clock::RealDelta();
    // Emptied even when nothing is held, so that no old movement counts towards the next press.
    const Vec2 dragged = std::exchange(dragged_, {});
    if (held_) {
        // Easing evens out jerky frames, and a finger that rests before it lets go brings the
        // velocity down again.
        if (seconds > 0) Ease(velocity_, dragged / seconds, Clamp01(seconds * 10));
    } else if (glm::length(velocity_) > kSlowestGlide) {
        MoveBy(velocity_ * seconds);
        // The exponential makes the glide the same at any frame rate: after one second about 0.25%
        // of the speed is left.
        velocity_ *= std::exp(-kGlideDrag * seconds);
    }
}

void ScrollView::MoveBy(Vec2 offset) {
    if (!content) return;
    const Area view = LocalArea(node());
    const Area area = ContentArea();
    const Vec2 least = view.max - area.max;
    const Vec2 most = view.min - area.min;
    Vec2 anchored = AnchoredPosition(*content);
    for (const int axis : {0, 1}) {
        const bool free = axis == 0 ? horizontal : vertical;
        // For that view and content the limits are -150 and 50, so a drag of 80 moves it by 50.
        // Content smaller than the view has its limits the wrong way round and stays put, which
        // also keeps std::clamp within its contract.
        if (free && least[axis] < most[axis]) anchored[axis] += std::clamp(offset[axis], least[axis], most[axis]);
    }
    SetAnchoredPosition(*content, anchored);
}

} // namespace sidestreet::ui
