/*
 * Advances the current state by game time over its length and hands the progress to the state's
 * `apply`.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/clock.h"

namespace sidestreet {

void Animator::Play(std::string_view name) {
    const auto state = std::ranges::find(states_, name, &State::name);
    if (state == states_.end()) throw std::invalid_argument("there is no animation " + std::string(name));
    current_ = static_cast<int>(state - states_.begin());
    normalized_time_ = 0;
    state->apply(0);
}

void Animator::OnFrame() {
    if (current_ < 0) return;
    const State& state = states_[current_];
    // Taken before the advance, so a state that does not loop is posed at 1 on the frame that
    // crosses its end, then left alone.
    const bool had_ended = normalized_time_ >= 1;
    normalized_time_ += Clock::Delta() / state.seconds;
    if (state.loops) {
        state.apply(std::fmod(normalized_time_, 1.0f));
    } else if (!had_ended) {
        state.apply(std::min(normalized_time_, 1.0f));
    }
}

} // namespace sidestreet
