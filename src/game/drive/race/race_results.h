#pragma once

#include "game/drive/fwd.h"

namespace sidestreet {

/// The offer to double a reward for a video. It sits on the window's own node.
class RacingResultWindow : public Component {
public:
    void Toggle(bool shown) { node().SetActive(shown); }
    void Initialize(int rewardValue);

    Handle<ui::Text> reward;
    Handle<ui::Text> doubleReward;
};

/// What a finished race pays, and the screens that say so.
class RaceResults {
public:
    explicit RaceResults(Gameplay_UI& game) : game_(game) {}

    void Finish(int place, float time);
    /// Takes the last result off the screen, offer and all, as a new race starts.
    void Clear();
    /// Closes an offer still open as its own button does, for a player who goes on to free roam.
    void DeclineOffer();

    void ShowDoubleRewardWindow(int reward);
    void GetDoubleReward() { TryDoubleReward(double_reward_amount); }
    void TryDoubleReward(int reward);
    void DoubleReward();
    void CloseDoubleReward();

    /// Shows it on every third call, counted across launches.
    void ShowEnginePopup();
    void EngineOK();
    void EngineNO();

    // Set by the scene.
    Handle<ui::Text> total_time_text;
    Handle<ui::Text> race_reward_text;
    Handle<Node> ok_button; // its child "Text" has the caption
    Handle<Node> try_again_button;
    Handle<Node> try_again_button_pause;
    Handle<Node> engine_popup;
    Handle<RacingResultWindow> resultWindow;
    Handle<UI::FinishPlayerListController> finishPlayerListController;

private:
    void Win(const MapEvent& evnt);
    void Lose(const MapEvent& evnt);
    void Pay(int coins);
    void ShowOutcome(const char* title, const char* ok_caption);

    Gameplay_UI& game_;
    int currentRaceReward = 0;
    int double_reward_amount = 0;
    bool race_losed = false;
};

} // namespace sidestreet
