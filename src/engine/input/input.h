#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/ambient.h"
#include "engine/input/input_event.h"

namespace sidestreet {

struct Touch {
    enum class Phase { kBegan, kMoved, kStationary, kEnded };

    int finger;
    Phase phase;
    Vec2 position;
    Vec2 delta; // pixels since the last frame
};

/// The state of keys, mouse, fingers and tilt in this frame. Pressed and released hold for one frame.
class Input : public Ambient<Input> {
public:
    /// While the player types, these two answer false for every key but Return.
    static bool KeyHeld(Key key) { return Current().Heard(key) && Current().keys_[Index(key)]; }
    static bool KeyPressed(Key key) { return KeyHeld(key) && Current().changed_keys_[Index(key)]; }
    static void SetTyping(bool typing) { Current().typing_ = typing; }
    static bool Typing() { return Current().typing_; }

    static Vec2 MousePosition() { return Current().mouse_position_; }
    static bool MouseHeld() { return Current().mouse_held_; }
    /// A tenth of the pixels moved in this frame.
    static Vec2 MouseAxes() { return Current().mouse_motion_ * 0.1f; }
    /// Notches turned in this frame.
    static float Scroll() { return Current().scroll_; }
    /// A hidden cursor is locked to the window.
    static bool CursorVisible() { return Current().cursor_visible_; }
    static void SetCursorVisible(bool visible) { Current().cursor_visible_ = visible; }

    /// In the order the fingers came down; one that has just lifted is still listed.
    static std::span<const Touch> Touches() { return Current().touches_; }
    static float Tilt() { return Current().tilt_; }

    /// The pointer is the first finger, or the mouse when no finger is down.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();

    void Push(InputEvent event);
    /// Takes in the queued events. One that would undo a press or release of this same frame waits for the next, so
    /// the quickest tap is still seen.
    void BeginFrame();
    /// The events taken in this frame, in order.
    std::span<const InputEvent> events() const { return events_; }
    bool paused_this_frame() const { return paused_; }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    bool Heard(Key key) const { return !typing_ || key == Key::kReturn; }

    // Each answers false when the event has to wait.
    bool Take(const KeyEvent& event);
    bool Take(const MouseEvent& event);
    bool Take(const TouchEvent& event);
    bool Take(const ScrollEvent& event);
    bool Take(const TextEvent&) { return true; }
    bool Take(const TiltEvent& event);
    bool Take(const PauseEvent&) { return paused_ = true; }

    std::deque<InputEvent> queue_;
    std::vector<InputEvent> events_;
    std::bitset<static_cast<size_t>(Key::kCount)> keys_, changed_keys_;
    std::vector<Touch> touches_;
    Vec2 mouse_position_;
    Vec2 mouse_motion_;
    float scroll_ = 0;
    float tilt_ = 0;
    bool mouse_held_ = false;
    bool mouse_changed_ = false;
    bool cursor_visible_ = true;
    bool typing_ = false;
    bool paused_ = false;
};

} // namespace sidestreet
