#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/ambient.h"

namespace sidestreet {

/// A seeded generator that gives the same numbers with every compiler. Art uses one of its own.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// Includes both ends.
    float Range(float low, float high);
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state_;
};

/// The one source of chance in play, so that a seed repeats a run.
class Random : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : rng_(seed) {}

    static int Range(int low, int high) { return Current().rng_.Range(low, high); }
    static float Range(float low, float high) { return Current().rng_.Range(low, high); }
    static bool OneIn(int chances) { return Range(0, chances) == 0; }

    /// `list` must not be empty.
    template <class List>
    static auto& Pick(List& list) {
        return Current().rng_.Pick(list);
    }

private:
    Rng rng_;
};

} // namespace sidestreet
