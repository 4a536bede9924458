#pragma once

#include <algorithm>

namespace sidestreet::platform {

/// How much of something a sender may use: a reserve for bursts that refills at a steady rate.
class Allowance {
public:
    constexpr Allowance(float reserve, float per_second) : reserve_(reserve), per_second_(per_second), left_(reserve) {}

    /// It grows with time alone: what others do never adds to it.
    void Refill(float seconds) { left_ = std::min(left_ + per_second_ * seconds, reserve_); }

    /// False once more has been used than was there.
    bool Spend(float amount) {
        left_ -= amount;
        return left_ >= 0;
    }

    /// Whether `amount` would leave at least half the reserve.
    bool Spares(float amount) const { return left_ - amount >= reserve_ / 2; }

private:
    float reserve_;
    float per_second_;
    float left_;
};

} // namespace sidestreet::platform
