#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// The one-line notice that slides down from above the screen.
class HintBanner {
public:
    /// Takes the banner's present height as its hidden one.
    void RememberPlace();
    /// Every call has its own timer, run by `owner`, and the first to end sends the banner up.
    void Show(Component& owner, std::string text);
    void Step();

    Handle<Node> global_hint;
    Handle<ui::Text> global_hint_text;

private:
    Routine close_hint(float seconds);

    float hint_def_pos = 0;
    float hint_down_pos = 0;
    bool hint_active = false;
};

} // namespace sidestreet
