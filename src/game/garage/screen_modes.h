#pragma once

namespace sidestreet {

/// What the player is doing with a vinyl.
enum class VinylGrip {
    kNone, // none is selected
    kIdle,
    kMoving,
    kScaling,
};

/// Which screen of the garage is open, and what holds its camera.
struct ScreenModes {
    // Each of these has a panel, shown exactly while it is set.
    bool main_mode = false;
    bool online_mode = false;
    bool cars_mode = false;
    bool settings_mode = false;
    bool customization_mode = false; // the tuning hub
    bool body_mode = false;
    bool customization_part_mode = false; // the carousel of variants or rims
    bool performance_mode = false;
    bool livery_editor_mode = false;
    bool paint_mode = false;
    bool adjust_mode = false; // wheel fitment

    // Set by whatever lies over the screen and takes drags for itself.
    bool daily_reward_mode = false;
    bool levels_mode = false;
    bool purchase_request_mod = false;
    bool paint_mod = false;

    /// Whether a screen under the tuning hub is open.
    bool Tuning() const {
        return body_mode || customization_part_mode || performance_mode || livery_editor_mode || paint_mode ||
               adjust_mode;
    }
    bool OrbitLocked() const {
        return livery_editor_mode || performance_mode || daily_reward_mode || levels_mode || purchase_request_mod ||
               paint_mod;
    }
};

} // namespace sidestreet
