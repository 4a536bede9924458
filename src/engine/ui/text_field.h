#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace sidestreet::ui {

class Text;

/// What a field that takes `max_length` characters keeps of `text` typed into it empty: the printable characters, up
/// to the limit. Only what it keeps is read.
std::string FitToField(std::string_view text, int max_length);

/// One line that the player types. A press on it takes the keyboard; Return, Escape or a press elsewhere gives it back.
class TextField : public Control {
public:
    static constexpr bool kCopyable = true;

    TextField() { reacts = false; }

    const std::string& text() const { return text_; }
    /// Keeps what typing it would. Raises nothing.
    void SetText(std::string_view text);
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
