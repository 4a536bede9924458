/*
 * Brings a game from a prepared save to a car standing in the city, and drives it by held keys.
 * `Prepare` comes first, then any further saving, then `StartDrive`; the accessors look their
 * objects up in the current world at each call.
 */
#include "support/drive_test.h"

#include "content/cars/catalogue.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

void DriveTest::Prepare(Os os) {
    options.os = os;
    // The new driver is built from `options`, so the platform has to be set before this.
    Restart();
    SaveBridge::SetStringOP("CAR_0", std::string(content::Catalogue().front().name));
    SaveBridge::SetIntOP(keys::kNewCar, 1);
    SaveBridge::SetBoolOP(keys::kTutorialCompleted, true);
    SaveBridge::SetIntOP("RateUsFirstLaunchShown", 1);
}

void DriveTest::StartDrive() {
    AwaitScene(scenes::kMenu);
    World::LoadScene(scenes::kOpenCity);
    AwaitScene(scenes::kOpenCity);
    game->Run(1.5);
}

Gameplay_UI& DriveTest::hud() {
    return *Handle(World::Find<Gameplay_UI>());
}

Node& DriveTest::camera() {
    return Handle(Camera::Main())->node();
}

void DriveTest::HoldKey(Key key, double seconds) {
    game->SetKey(key, true);
    game->Run(seconds);
    game->SetKey(key, false);
}

} // namespace sidestreet
