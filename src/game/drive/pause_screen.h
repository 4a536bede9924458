#pragma once

#include "game/drive/fwd.h"

namespace sidestreet {

/// The pause screen. The city goes on behind it.
class PauseScreen {
public:
    /// Toggles.
    void Pause();
    void Continue();

    // Set by the scene.
    Handle<Node> pause_menu;
    Handle<Node> game_menu; // the controls, hidden while paused
    Handle<Node> mrec_pause_position;
    Handle<ui::Text> bank_text;

    bool paused = false;

private:
    void SetPaused(bool value);
};

} // namespace sidestreet
