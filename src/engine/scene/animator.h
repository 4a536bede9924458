#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace sidestreet {

/// Plays one of its named states, frame by frame in game time, while it is enabled.
class Animator : public Component {
public:
    struct State {
        std::string name;
        float seconds = 1;
        /// Poses whatever is animated for a progress from 0 to 1.
        std::function<void(float progress)> apply;
        bool loops = false;
    };

    void AddState(State state) { states_.push_back(std::move(state)); }
    /// Starts the state from its beginning. Throws for an unknown name.
    void Play(std::string_view name);
    /// A trigger starts the state of the same name.
    void Trigger(std::string_view name) { Play(name); }
    /// Lengths of the current state played so far; it runs on past 1.
    float normalized_time() const { return normalized_time_; }

    void OnFrame() override;

private:
    std::vector<State> states_;
    int current_ = -1;
    float normalized_time_ = 0;
};

} // namespace sidestreet
