#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/ambient.h"

namespace sidestreet {

/// Seconds of game time in one fixed step.
inline constexpr float kStep = 0.02f;

/// The one door that time comes in through.
class Clock : public Ambient<Clock> {
public:
    /// Seconds from the first day of year 1 to the start of 1970.
    static constexpr std::int64_t kUnixEpoch = 62'135'596'800;

    /// With `start_date` (as `LocalSeconds` counts) the date follows the frames instead of the device.
    explicit Clock(std::optional<std::int64_t> start_date = {}) : start_date_(start_date) {}

    /// This frame's length in game time, and in real time.
    static float Delta() { return Current().delta_; }
    static float RealDelta() { return Current().real_delta_; }
    /// Seconds since the game started, in game time and in real time.
    static double Now() { return Current().now_; }
    static double RealNow() { return Current().real_now_; }
    static std::int64_t Frame() { return Current().frame_; }

    /// Game seconds per real second. At 0 there are frames but no steps.
    static float TimeScale() { return Current().scale_; }
    static void SetTimeScale(float scale) { Current().scale_ = scale; }

    /// The local date and time, counted from the first day of year 1.
    static std::int64_t LocalSeconds();
    static std::int64_t LocalMinutes() { return LocalSeconds() / 60; }
    /// What the device itself says, in the same count.
    static std::int64_t DeviceSeconds();

    void BeginFrame(double real_seconds);
    /// True for as long as game time owes another step.
    bool TakeStep();
    /// How far this frame lies between the last step and the next, from 0 to 1.
    float step_share() const;
    void ShiftDate(std::int64_t seconds) { date_shift_ += seconds; }

private:
    std::optional<std::int64_t> start_date_;
    std::int64_t date_shift_ = 0;
    std::int64_t frame_ = 0;
    double now_ = 0;
    double real_now_ = 0;
    double owed_ = 0;
    float delta_ = 0;
    float real_delta_ = 0;
    float scale_ = 1;
};

} // namespace sidestreet
