#pragma once

#include "game/drive/fwd.h"

namespace sidestreet {

/// Points a new player to the nearest sprint, in one drive only.
class TutorialManager : public Component {
public:
    /// Waits for a later drive when this one offers no sprint.
    void TryStartTutrorial();
    /// What the tutorial would point at now; null when it is done or cannot start.
    const MapEvent* PendingTarget() const;

    Handle<Gameplay_UI> gameplayUi;
    Handle<ui::Text> tutorialText; // its node starts hidden
    Handle<Node> tutorialDialog;   // starts hidden, and has a control that hides it again

private:
    void SetTutotrialTargetAndText(const MapEvent& target);
    Routine WhileRaceNotStarted();
};

} // namespace sidestreet
