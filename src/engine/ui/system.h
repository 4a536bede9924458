#pragma once

#include <memory>
#include <vector>

#include "engine/core/ambient.h"
#include "engine/core/event.h"
#include "engine/input/input_event.h"

namespace sidestreet {
class DrawList;
}

namespace sidestreet::ui {

class Atlas;
class Control;
class TextField;

/// Hands input to the controls, and turns the canvases into triangles.
class System : public Ambient<System> {
public:
    System();
    ~System();

    /// Before the frame's steps.
    void HandleInput();
    /// After the frame's callbacks: runs the layouts and records the canvases that have a target.
    void EndFrame();
    /// Every canvas on the screen, in pixels. Changes no game state.
    void Draw(DrawList& list);

    bool IsHeld(const Control& control) const;
    TextField* focus() const;
    void SetFocus(TextField* field);

    /// Raised for every click of a button that is not silent.
    Event<> click_sound;

private:
    static constexpr int kMouse = -1;

    /// A finger, or the mouse, that is holding a control.
    struct Grip {
        int pointer;
        Handle<Control> control;
        Vec2 start;
    };

    void Take(const InputEvent& event);
    void Point(int pointer, PointerAction action, Vec2 point);
    void Press(int pointer, Vec2 point);
    void Drag(Grip& grip, Vec2 point);
    /// True when the grip has moved on to another button of its group.
    bool SlideOnto(Grip& grip, Vec2 point);
    void Release(int pointer, const Control* under_pointer);
    void PressKey(const KeyEvent& event);

    std::vector<Grip> grips_;
    Handle<TextField> focus_;
    std::unique_ptr<Atlas> atlas_;
};

} // namespace sidestreet::ui
