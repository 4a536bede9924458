/*
 * Advances a 64-bit state by a fixed step and mixes it into each number; both ranges draw from
 * that one sequence, so the order of calls decides the results.
 */
#include "engine/core/random.h"

namespace sidestreet {

// SplitMix64.
std::uint64_t Rng::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Rng::Range(int low, int high) {
    // Returns without drawing, so the sequence does not advance.
    if (high <= low) return low;
    // Widened first, because high - low can overflow an int.
    const std::uint64_t span = static_cast<std::int64_t>(high) - low;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Rng::Range(float low, float high) {
    constexpr int kLargest = (1 << 24) - 1;
    // The top 24 bits over their largest value give a share from 0 to 1, both included.
    const double share = static_cast<double>(Next() >> 40) / kLargest;
    return static_cast<float>(low + (static_cast<double>(high) - low) * share);
}

} // namespace sidestreet
