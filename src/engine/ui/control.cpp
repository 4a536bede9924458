/*
 * Turns a button's presses and releases into events; only a completed release also clicks.
 */
#include "engine/ui/control.h"

#include "engine/ui/system.h"

namespace sidestreet::ui {

void Button::OnPress(Vec2 /*point*/) {
    pressed();
}

void Button::OnRelease(bool completed) {
    released();
    if (!completed) return;
    if (!silent) System::Current().click_sound();
    clicked();
}

} // namespace sidestreet::ui
