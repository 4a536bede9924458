/*
 * Writes the car's speed, gear, needle and health, the race's standing and the frame rate into the
 * scene's texts and nodes. Values are read afresh from the game on each call; only the smoothed
 * needle, the smoothed frame time and the write delay carry over. MeasureFrame computes the number
 * that ShowFrameRate prints, so both have to be called. The nitro gauge is a component of its own
 * and steps itself.
 */
#include "game/drive/hud/dashboard.h"

#include <fmt/core.h>

#include "engine/core/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/race.h"

namespace sidestreet {

// Rounds to whole milliseconds before splitting, so 59.9996 s reads 01:00:000 and not 00:59:1000.
// Minutes wrap at 60.
std::string time_to_string(float seconds) {
    const int milliseconds = TruncateToInt(std::round(seconds * 1000.0));
    // Milliseconds take three digits: two would show 89.037 s as 01:29:37, which reads as 29.37 s.
    return fmt::format("{:02}:{:02}:{:03}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

void Dashboard::MeasureFrame() {
    Ease(deltaTime, Clock::RealDelta(), 0.1f);
    fps = deltaTime > 0 ? 1 / deltaTime : 0;
}

void Dashboard::ShowFrameRate() {
    if (delay <= 0.1f) {
        delay += kStep;
    } else {
        fps_text->text = FormatFixed(fps) + " FPS";
        delay = 0;
    }
}

void Dashboard::ShowHealth() {
    hp = std::clamp(game_.car->combat.health, 0.0f, 100.0f);
    health_text->text = FormatFixed(hp) + "%";
    health_bar->SetLocalScale({hp / 100, 1, 1});
}

void Dashboard::DASH() {
    const Car& car = *game_.car;
    const float pitch = car.exhaust.pitch();
    // rpm_delta still holds the gap left by the previous call: a gap of 0.2 gives a factor of 0.5,
    // and from 0.45 on it is 1.
    Ease(rpm, pitch, std::min(1.0f, std::abs(2 * rpm_delta) + 0.1f)); // a jump is followed faster than a drift
    rpm_delta = pitch - rpm;
    ui::SetRotation(*rpm_pointer, rpm * -165 + 141);

    speed_text->text = FormatFixed(std::clamp(car.Speed * 1.6f, 0.0f, 999.0f));
    gear_text->text = car.gearbox.Shifting || car.gearbox.gear == 0 ? "N"
                      : car.gearbox.gear < 0                        ? "R"
                                                                    : std::to_string(car.gearbox.gear);
}

void Dashboard::RaceInfo() {
    if (!game_.race.race_mode || !game_.current_race) return;
    const Race& race = *game_.current_race;
    const Car& car = *game_.car;
    // Five checkpoints make four legs, so checkpoint 2 gives 50. The lower bound of 1 keeps a lone
    // checkpoint from dividing by zero.
    const int legs = std::max(race.checkpoints->child_count() - 1, 1);
    lap_text->text =
        race.IsCircuit() ? fmt::format("{}/{}", car.lap, race.laps) : FormatFixed(100.0 * car.checkpoint / legs) + "%";
    lap_time_text->text = time_to_string(race.race_time);
    place_text->text = fmt::format("{}/{}", race.player_place, race.cars.size());
}

void NOSIndicator::OnStep() {
    if (const Car* car = gameplayUi->car.get()) SetNosValue(car->nitro.NOS_Amount / car->nitro.Max_NOS_Amount);
}

void NOSIndicator::SetNosValue(float value) {
    nosValueImage->fill_amount = Clamp01(value);
}

} // namespace sidestreet
