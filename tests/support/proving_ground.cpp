/*
 * Builds a bare scene of ground, light and camera, and drives cars on it with one physics step to
 * a frame. `Reset` makes the scene, `Spawn` and its relatives fill it, and `Hold` with `Run` or
 * `RunUntil` moves it on, so that tests can measure behaviour step by step.
 */
#include "support/proving_ground.h"

#include "content/art/skies.h"
#include "content/cars/bodies.h"
#include "content/city/city.h"
#include "content/garage/performance_rows.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/skid_marks.h"
#include "game/car/cam.h"
#include "game/common/tags.h"

namespace sidestreet {

ProvingGround::ProvingGround() {
    Reset();
}

void ProvingGround::Reset() {
    // Frame length equals the step, which lets `Run` count steps by counting frames.
    game->SetFrameRate(1 / static_cast<double>(kStep));
    // Keys held before the reset would otherwise carry over into the new scene.
    Hold({});
    game->StartScene([] {
        Node& ground = content::AddGround(World::Create("Lot"), Vec2{8000});
        ground.Add<SkidMarks>();
        ground.Add<SceneLighting>(content::GoldenHour());
        Node& camera = World::Create("Camera");
        camera.Add<Camera>();
        camera.Add<CAM>();
    });
}

void ProvingGround::SaveFullTuning() {
    for (const content::PerformanceRow& row : content::kPerformanceRows) {
        SetStage(CarKeys(std::string(kCarName)), std::string(row.name), row.stats, kMaxStage);
    }
}

Car& ProvingGround::Spawn(std::string_view model, Vec2 place, float yaw, std::string_view name) {
    // The plane's second coordinate becomes the world's z; height is fixed by the content.
    Node& car =
        World::Instantiate(Car_List::TemplateOf(model), {{place.x, content::kOriginHeight, place.y}, Euler(0, yaw, 0)});
    car.SetName(std::string(name));
    return car.Require<Car>();
}

Car& ProvingGround::SpawnBot(std::string_view model, Vec2 place, float yaw) {
    // A bot is named after its model, so it does not take the player's car name.
    Car& bot = Spawn(model, place, yaw, model);
    bot.AI = true;
    bot.node().SetTag(tags::kBot);
    return bot;
}

Car& ProvingGround::Ready(std::string_view model, bool drift_mode) {
    Car& car = Spawn(model);
    car.tyres.drift_mode = drift_mode;
    // The callback writes to this fixture, so `drifting` shows the latest report from whichever
    // car was readied.
    car.drifting_reported.Add(car, [this](bool reported) { drifting = reported; });
    Run(1);
    return car;
}

Node& ProvingGround::AddWall(Vec3 centre, Vec3 size) {
    Node& wall = World::Create("Wall", {centre});
    wall.Add<BoxCollider>(size);
    return wall;
}

void ProvingGround::Hold(std::initializer_list<Key> keys) {
    // Only these six keys are handled: any other key passed in is ignored, and each of the six
    // gets an event even if its state is unchanged.
    for (Key key : {Key::kW, Key::kA, Key::kS, Key::kD, Key::kX, Key::kSpace}) {
        game->Push(KeyEvent{key, std::ranges::find(keys, key) != keys.end()});
    }
}

void ProvingGround::Run(float seconds, const std::function<void()>& each) {
    // Rounding matters because the division can fall just below a whole number, and truncating
    // would lose a step.
    for (long steps = std::lround(seconds / kStep); steps > 0; --steps) {
        game->Frame();
        each();
    }
}

float ProvingGround::RunUntil(const std::function<bool()>& done, float seconds) {
    const double start = Clock::Now();
    // Infinity makes a check such as "under 5 seconds" fail by itself when the condition was not
    // met.
    return game->RunUntil(done, seconds) ? static_cast<float>(Clock::Now() - start)
                                         : std::numeric_limits<float>::infinity();
}

} // namespace sidestreet
