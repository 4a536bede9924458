#include <time.h>

#include <algorithm>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "content/cars/bodies.h"
#include "content/city/districts/districts.h"
#include "content/city/plan/road_graph.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/car/car.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/services/save_bridge.h"
#include "session.h"

namespace sidestreet {
namespace {

constexpr double kOneFrame = 1 / 60.0;

/// On all threads, the driver's included.
double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}
// At the head of the street that runs through the middle of the towers.
constexpr Vec3 kDowntownStart{30, content::kOriginHeight, 257};
constexpr float kDowntownHeading = 90;

void OpenGarage(Session& session, int quality) {
    SaveBridge::SetIntOP("NewQualitySettings", 1);
    SaveBridge::SetIntOP("QualitySettings", quality);
    session.Await(scenes::kMenu);
    session.Settle();
    session.game.Render(kOneFrame);
}

void LoadCity(Session& session) {
    World::LoadScene(scenes::kOpenCity);
    session.Await(scenes::kOpenCity);
    session.game.Render(kOneFrame);
}

/// Stands the car downtown, and waits there until the traffic has come.
void GoDowntown(Session& session, int quality) {
    OpenGarage(session, quality);
    LoadCity(session);
    session.Settle();
    World::Find<Gameplay_UI>()->race.MovePlayerCar(kDowntownStart, Euler(0, kDowntownHeading, 0));
    session.game.Run(4);
    session.game.Render(0.2);
}

/// From nothing to the garage's first finished picture, as in the game: every frame drawn and held to the wall clock,
/// the launch screen's second of waiting included. On a first run the driver has none of the game's shaders translated.
void StartToGarage(benchmark::State& state) {
    if (state.range(0) != 0) StartWithEmptyShaderCache();
    for (auto _ : state) {
        Session session(true);
        while (World::SceneName() != scenes::kMenu || World::LoadingScene()) session.game.Render(0);
        session.game.Render(0);
    }
}
BENCHMARK(StartToGarage)
    ->ArgName("first_run")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// From the garage to the city's first finished picture, which needs shaders of its own. A player takes longer to
/// leave the garage than they take to be translated ahead.
void CityLoad(benchmark::State& state) {
    if (state.range(0) != 0) StartWithEmptyShaderCache();
    Session session;
    OpenGarage(session, 2);
    session.game.AwaitShaderWarmUp();
    for (auto _ : state) LoadCity(session);
}
BENCHMARK(CityLoad)->ArgName("first_run")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void CityDowntown(benchmark::State& state) {
    Session session(false, {state.range(1) * 16 / 9, state.range(1)});
    GoDowntown(session, static_cast<int>(state.range(0)));
    session.game.SetKey(Key::kW, true);
    for (auto _ : state) ReportFrames(state, session.game.Render(6));
}
BENCHMARK(CityDowntown)
    ->ArgNames({"quality", "height"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 3, 1), {720, 1080}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// Holds the player's car sideways round the painted ring of the drift lot among the towers by the keys alone, as a
/// player does: the gas held, the rear kicked out on the handbrake, and the steering tapped to keep the slide on the
/// line.
class RingDrift {
public:
    static constexpr float kRadius = content::city::kDriftRingRadius;
    static constexpr float kSideways = 15; // degrees of slide from which the car counts as held sideways

    explicit RingDrift(Driver& game) : game_(game) {
        for (const content::city::Block& block : content::city::GetRoadGraph().blocks) {
            if (block.use == content::city::BlockUse::DriftLot && block.district == content::city::District::Downtown)
                middle_ = content::city::DriftRings(block)[0];
        }
    }
    ~RingDrift() {
        for (const Key key : {Key::kW, Key::kA, Key::kD, Key::kSpace}) Hold(key, false);
    }

    /// Runs up to speed along the ring, anticlockwise as the traffic goes, and throws the car into the slide.
    void Enter() {
        World::Find<Gameplay_UI>()->race.MovePlayerCar({middle_.x, content::kOriginHeight, middle_.y - kRadius},
                                                       Euler(0, 90, 0));
        game_.Run(1);
        for (int frame = 0; frame < 5 * 60; ++frame) {
            Choose();
            game_.Frame();
        }
    }

    /// Chooses the keys for the next frame from what the car is doing now.
    void Choose() {
        const Car& car = PlayerCar();
        const Vec2 position = Vec2{car.node().position().x, car.node().position().z} - middle_;
        const float radius = glm::length(position);
        const float angle = car.drift_angle;
        if (!sliding_ && car.Speed < 50) {
            // Up to speed along the ring, a little inside its middle, on the gas.
            Hold(Key::kW, true);
            const Vec3 ahead = car.node().ToLocalPoint(AlongRing(position, 12, kRadius - 2));
            Steer(std::atan2(ahead.x, ahead.z) < 0 ? -1 : 1);
            return;
        }
        sliding_ = true;
        // The rear is kicked out on the handbrake, and again whenever the slide dies away.
        if (angle < 10 && car.Speed > 30 && kick_ < -40) kick_ = 20;
        Hold(Key::kSpace, --kick_ > 0);
        // On full lock the slide runs round a tighter circle than the ring, and with the wheel straight it dies away.
        // Tapping the keys holds the lock and the throttle in between, as the car eases toward whatever is held; the
        // further out the car is heading, the more lock and the less throttle, which is slower and tighter.
        const Vec3 velocity = car.rig.carRigidBody->velocity();
        const float outward = glm::dot(Vec2{velocity.x, velocity.z}, position) / radius; // m/s
        const float wide = radius + outward * 3.0f - kRadius;                            // m, in three seconds
        Hold(Key::kW, Tap(gas_owed_, std::clamp(0.9f - wide * 0.05f, 0.5f, 1.0f)));
        Steer(Tap(lock_owed_, std::clamp(0.8f + wide * 0.06f, 0.45f, 1.0f)) || kick_ > 0 ? -1 : 0);
    }

    Vec2 Middle() const { return middle_; }

    /// Whether the car is sliding now and still on the ring.
    bool Sideways() const {
        const Car& car = PlayerCar();
        const Vec2 position = Vec2{car.node().position().x, car.node().position().z} - middle_;
        return World::Find<Gameplay_UI>()->drift.drifting && car.drift_angle > kSideways &&
               std::abs(glm::length(position) - kRadius) < 12;
    }

private:
    static const Car& PlayerCar() { return World::FindWithTag(tags::kPlayer)->Require<Car>(); }

    /// A point `metres` further round the ring, anticlockwise seen from above, at `radius`.
    Vec3 AlongRing(Vec2 position, float metres, float radius) const {
        const float turn = std::atan2(position.y, position.x) + metres / radius;
        return {middle_.x + std::cos(turn) * radius, 0, middle_.y + std::sin(turn) * radius};
    }

    /// Whether to hold a key this frame, so that it is held for about `share` of the frames.
    static bool Tap(float& owed, float share) {
        owed += share;
        if (owed < 1) return false;
        owed -= 1;
        return true;
    }

    void Steer(int side) {
        Hold(Key::kA, side < 0);
        Hold(Key::kD, side > 0);
    }

    void Hold(Key key, bool down) {
        bool& held = held_[static_cast<int>(key)];
        if (held != down) game_.Push(KeyEvent{key, down});
        held = down;
    }

    Driver& game_;
    Vec2 middle_{};
    std::map<int, bool> held_;
    bool sliding_ = false;
    int kick_ = 0;        // frames that the handbrake stays held; below 0, since it was let go
    float lock_owed_ = 0; // frames of full lock earned by `Tap`
    float gas_owed_ = 0;  // and of full throttle
};

/// Ten seconds of a drift held round a ring among the towers, as a player drives it: the smoke at its thickest round
/// the car, the chase camera behind it and the tyre marks laid on the road. Throws if the car was not sideways for most
/// of it.
void CityInTyreSmoke(benchmark::State& state) {
    Session session(false, {state.range(1) * 16 / 9, state.range(1)});
    GoDowntown(session, static_cast<int>(state.range(0)));
    RingDrift drift(session.game);
    drift.Enter();
    for (auto _ : state) {
        std::vector<double> times;
        int sideways = 0;
        const double cpu_before = ProcessCpuSeconds();
        RenderReport last;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            drift.Choose();
            last = session.game.Render(kOneFrame);
            times.push_back(last.median_ms);
            sideways += drift.Sideways();
        }
        // On a shared machine the wall clock also counts others' work; the time on all of this process's threads does
        // not.
        state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpu_before) * 1000 / static_cast<double>(times.size());
        std::ranges::sort(times);
        ReportFrames(state, {times[times.size() / 2], times[(times.size() - 1) * 99 / 100], last.last_frame});
        state.counters["sideways"] = static_cast<double>(sideways) / static_cast<double>(times.size());
        if (sideways < std::ssize(times) * 8 / 10)
            throw std::runtime_error(
                fmt::format("the car was sideways in only {} of {} frames", sideways, times.size()));
    }
}
BENCHMARK(CityInTyreSmoke)
    ->ArgNames({"quality", "height"})
    ->Args({0, 720})
    ->Args({2, 720})
    ->Args({2, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// Donuts on the spot in the middle of the drift lot's ring, as a player spins them: the gas and full left lock held,
/// and the handbrake kicking the rear out whenever the slide dies away. The car turns inside its own smoke, which the
/// chase camera looks through. Throws if the car was not sliding for most of it, or wandered off the spot.
void CityDonutInTyreSmoke(benchmark::State& state) {
    Session session(false, {state.range(1) * 16 / 9, state.range(1)});
    GoDowntown(session, static_cast<int>(state.range(0)));
    const RingDrift ring(session.game);
    World::Find<Gameplay_UI>()->race.MovePlayerCar({ring.Middle().x, content::kOriginHeight, ring.Middle().y},
                                                   Euler(0, 90, 0));
    session.game.Run(1);
    // The handbrake kicks the rear out whenever the slide dies away, and is let go once it is well out, or once the car
    // has slowed so far that only the gas can spin it round.
    bool kicking = false;
    const auto keys = [&] {
        const Car& car = World::FindWithTag(tags::kPlayer)->Require<Car>();
        const bool kick = kicking ? car.drift_angle < 35 && car.Speed > 8 : car.drift_angle < 15 && car.Speed > 15;
        if (kick != kicking) session.game.SetKey(Key::kSpace, kicking = kick);
    };
    session.game.SetKey(Key::kW, true);
    session.game.SetKey(Key::kA, true);
    for (int frame = 0; frame < 3 * 60; ++frame) {
        keys();
        session.game.Frame();
    }
    for (auto _ : state) {
        std::vector<double> times;
        int sliding = 0, wandered = 0;
        const double cpu_before = ProcessCpuSeconds();
        RenderReport last;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            keys();
            last = session.game.Render(kOneFrame);
            times.push_back(last.median_ms);
            const Car& car = World::FindWithTag(tags::kPlayer)->Require<Car>();
            sliding += std::abs(car.drift_angle) > RingDrift::kSideways;
            const Vec2 at{car.node().position().x, car.node().position().z};
            wandered = std::max(wandered, static_cast<int>(glm::length(at - ring.Middle())));
        }
        state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpu_before) * 1000 / static_cast<double>(times.size());
        std::ranges::sort(times);
        ReportFrames(state, {times[times.size() / 2], times[(times.size() - 1) * 99 / 100], last.last_frame});
        state.counters["sliding"] = static_cast<double>(sliding) / static_cast<double>(times.size());
        state.counters["wandered_m"] = wandered;
        if (sliding < std::ssize(times) * 7 / 10 || wandered > RingDrift::kRadius)
            throw std::runtime_error(fmt::format("the car slid in only {} of {} frames, and went {} m from the spot",
                                                 sliding, times.size(), wandered));
    }
    for (const Key key : {Key::kW, Key::kA, Key::kSpace}) session.game.SetKey(key, false);
}
BENCHMARK(CityDonutInTyreSmoke)
    ->ArgNames({"quality", "height"})
    ->Args({2, 720})
    ->Args({2, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace sidestreet
