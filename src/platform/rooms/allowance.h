#pragma once

#include <algorithm>

namespace sidestreet::platform {

/// How much of something a sender may use: a reserve for bursts that refills at a steady rate.
class Allowance {
public:
    constexpr Allowance(float reserve, float per_second) : reserve_(reserve), per_second_(per_second), left_(reserve) {}

    void Refill(float seconds) { Grant(per_second_ * seconds); }
    void Grant(float amount) { left_ = std::min(left_ + amount, reserve_); }

    /// False once more has been used than was there.
    bool Spend(float amount) {
        left_ -= amount;
        return left_ >= 0;
    }

private:
    float reserve_;
    float per_second_;
    float left_;
};

} // namespace sidestreet::platform
