/*
 * Evaluates a smooth cubic through ascending keys. The constructor works out one slope per key; a
 * call then finds the span around its time and blends the values and slopes at its two ends.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace sidestreet {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size()) {
    if (keys_.size() < 2) return;
    const auto secant = [&](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    slopes_.front() = secant(0);
    slopes_.back() = secant(keys_.size() - 2);
    for (size_t i = 1; i + 1 < keys_.size(); ++i) {
        // The harmonic mean keeps each span monotonic; a peak or a plateau is flat.
        const float before = secant(i - 1), after = secant(i);
        // Secants of 1 and 3 give 6 / 4 = 1.5, nearer the gentler one than their plain mean of 2.
        slopes_[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const size_t i = next - keys_.begin() - 1;
    const float span = next->time - keys_[i].time;
    const float t = (time - keys_[i].time) / span;
    const float blend = t * t * (3 - 2 * t);
    // This term is zero at both ends of the span, so it sets the slopes there without moving the
    // curve off its keys.
    const float bend = t * (1 - t) * ((1 - t) * slopes_[i] - t * slopes_[i + 1]) * span;
    return keys_[i].value + (next->value - keys_[i].value) * blend + bend;
}

} // namespace sidestreet
