#pragma once

#include <algorithm>
#include <chrono>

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

    bool Covers(float amount) const { return left_ >= amount; }

    /// What has been used and not yet refilled; more than the reserve once it is overdrawn.
    float Owed() const { return reserve_ - left_; }
    /// Takes on what another has used.
    void Owe(float amount) { left_ -= amount; }
    float reserve() const { return reserve_; }

private:
    float reserve_;
    float per_second_;
    float left_;
};

/// What a connection may send, in messages and in bytes.
struct Account {
    // A game sends about 25 messages and 1.3 kB a second, and its looks once to the room.
    Allowance messages{600, 60};
    Allowance bytes{1 << 20, 16 << 10};
    std::chrono::milliseconds refilled_at{};

    void Refill(std::chrono::milliseconds now) {
        const float seconds = std::chrono::duration<float>(now - refilled_at).count();
        refilled_at = now;
        messages.Refill(seconds);
        bytes.Refill(seconds);
    }

    bool Covers(float count, float size) const { return messages.Covers(count) && bytes.Covers(size); }

    /// False once either is overdrawn.
    bool Spend(float count, float size) {
        const bool counted = messages.Spend(count);
        return bytes.Spend(size) && counted;
    }

    bool Clear() const { return messages.Owed() <= 0 && bytes.Owed() <= 0; }
};

} // namespace sidestreet::platform
