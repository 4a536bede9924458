#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace sidestreet::ui {

/// A rectangle that takes presses on itself and on whatever under it takes the pointer. By itself it does nothing with
/// them, which suits a target that game code finds with `NodesAt`. Points are screen pixels.
class Control : public Component {
public:
    static constexpr bool kCopyable = true;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// Follows every press. Not `completed` when the pointer ended elsewhere, or the press was taken away.
    virtual void OnRelease(bool /*completed*/) {}

    bool Usable() const { return live() && interactable; }

    std::string name; // in a listing; the node's name when empty
    bool interactable = true;
    bool reacts = true; // lights up under the mouse and gives way when pressed
};

class Button : public Control {
public:
    static constexpr bool kCopyable = true;

    void OnPress(Vec2 point) override;
    void OnRelease(bool completed) override;

    Event<> pressed;
    Event<> released; // always follows `pressed`, even if the button is hidden meanwhile
    Event<> clicked;  // pressed and released on the button

    bool silent = false;         // no click sound
    std::optional<Key> shortcut; // clicks it whenever the pointer could
    std::optional<Key> second_shortcut;
    /// A pointer held on this button that slides onto another of the same group lets go of this one and presses that,
    /// as a thumb does that rocks between two arrows. Empty for none.
    std::string slide_group;
};

} // namespace sidestreet::ui
