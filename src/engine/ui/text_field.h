#pragma once

#include <string>

#include "engine/ui/control.h"

namespace sidestreet::ui {

class Text;

/// One line that the player types. A press on it takes the keyboard; Return, Escape or a press elsewhere gives it back.
class TextField : public Control {
public:
    static constexpr bool kCopyable = true;

    TextField() { reacts = false; }

    const std::string& text() const { return text_; }
    /// Raises nothing.
    void SetText(std::string text);
    bool focused() const;

    void OnEnable() override { Show(); }
    void OnPress(Vec2 point) override;
    void OnFrame() override { Show(); }

    // From the keyboard, while focused.
    void Type(std::string_view typed);
    void EraseLast();

    int max_length = 60; // characters that can be typed
    Event<const std::string&> changed;
    Event<const std::string&> edit_ended;

    Handle<Text> label;
    Handle<Node> placeholder; // optional: shown while empty
    Handle<Node> caret;       // optional child of the label, anchored at its left edge
    Handle<Node> focus_ring;  // optional: shown while focused

private:
    void Show();

    std::string text_;
};

} // namespace sidestreet::ui
