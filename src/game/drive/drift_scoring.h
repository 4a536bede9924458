#pragma once

#include "game/drive/fwd.h"

namespace sidestreet {

/// The points of one run of drifts. Swinging from one side to the other raises the combo.
struct DriftRun {
    static constexpr float kGraceSeconds = 4;

    /// One step of drifting at that angle, in degrees.
    void Drift(float angle);

    float drift_score = 0;
    int drift_combo = 1;
    float drift_timer = 0;      // s of grace left before the run ends
    float last_drift_angle = 0; // the last strong one; it outlives the run
    bool combo_gained = false;  // in this swing
};

/// Scores the player's drifts, shows the run, and banks it when it ends.
class DriftScoring : public DriftRun {
public:
    explicit DriftScoring(Gameplay_UI& game) : game_(game) {}

    void DriftScore();

    // Set by the scene.
    Handle<ui::Group> drift_score_group;
    Handle<ui::Text> drift_combo_text;
    Handle<ui::Text> drift_score_text;
    Handle<ui::Image> drift_combo_fill;

    bool drifting = false;       // the car's word
    float total_drift_score = 0; // of the finished runs

private:
    void EndRun();
    void EaseScale(float target, float rate);

    Gameplay_UI& game_;
};

} // namespace sidestreet
