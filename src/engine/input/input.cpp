/*
 * Turns a queue of events into the state for one frame. Push only queues; BeginFrame clears what
 * lasts a single frame, then hands events from the front to the Take overloads until one refuses.
 * The refused event and those behind it keep their order and wait for the next frame. The pointer
 * functions read the first touch, or the mouse when the list is empty.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace sidestreet {

using Phase = Touch::Phase;

Vec2 Input::PointerPosition() {
    return Touches().empty() ? MousePosition() : Touches()[0].position;
}

bool Input::PointerHeld() {
    // A lifted finger stays listed for one frame, so its phase has to be checked.
    return Touches().empty() ? MouseHeld() : Touches()[0].phase != Phase::kEnded;
}

bool Input::PointerPressed() {
    return Touches().empty() ? Current().mouse_changed_ && MouseHeld() : Touches()[0].phase == Phase::kBegan;
}

bool Input::PointerReleased() {
    return Touches().empty() ? Current().mouse_changed_ && !MouseHeld() : Touches()[0].phase == Phase::kEnded;
}

void Input::Push(InputEvent event) {
    queue_.push_back(std::move(event));
}

void Input::BeginFrame() {
    events_.clear();
    changed_keys_.reset();
    mouse_motion_ = {};
    scroll_ = 0;
    mouse_changed_ = paused_ = false;
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Phase::kEnded; });
    // The delta left out of the braces becomes zero, and kBegan lasts no longer than one frame.
    for (Touch& touch : touches_) touch = {touch.finger, Phase::kStationary, touch.position};

    while (!queue_.empty() && std::visit([&](const auto& event) { return Take(event); }, queue_.front())) {
        events_.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
}

bool Input::Take(const KeyEvent& event) {
    const size_t index = Index(event.key);
    // Out-of-range keys and repeats of the current state change nothing, but are accepted so they
    // cannot block the queue.
    if (index >= keys_.size() || keys_[index] == event.down) return true;
    // With down and up queued together, down is taken now and up waits, so the key reads as held
    // for this frame and released in the next.
    if (changed_keys_[index]) return false;
    keys_[index] = event.down;
    changed_keys_[index] = true;
    return true;
}

bool Input::Take(const MouseEvent& event) {
    if (mouse_changed_) return false; // a press is seen where it happened, not where the mouse went next
    if (event.action != PointerAction::kMove) {
        const bool held = event.action == PointerAction::kDown;
        // Only a real change of state counts, so a second press while held does not hold up later
        // events.
        mouse_changed_ = std::exchange(mouse_held_, held) != held;
    }
    mouse_position_ = event.position;
    mouse_motion_ += event.motion;
    return true;
}

bool Input::Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A move or lift of a finger not in the list is accepted and dropped.
        if (event.action == PointerAction::kDown) touches_.push_back({event.finger, Phase::kBegan, event.position});
        return true;
    }
    // A finger that has just come down keeps its position and phase for the whole frame, and a new
    // touch with the number of a lifted one waits until the old entry is gone.
    if (touch->phase == Phase::kBegan || touch->phase == Phase::kEnded) return false;
    // Adds up, since several moves can arrive in one frame.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.action == PointerAction::kUp) {
        touch->phase = Phase::kEnded;
    } else if (touch->delta != Vec2{}) {
        touch->phase = Phase::kMoved;
    }
    return true;
}

bool Input::Take(const ScrollEvent& event) {
    scroll_ += event.notches;
    return true;
}

bool Input::Take(const TiltEvent& event) {
    tilt_ = event.x;
    return true;
}

} // namespace sidestreet
