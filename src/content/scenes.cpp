/*
 * Sets up collision layers and car templates, then the click sound, and last registers each scene
 * under its name with what builds it.
 */
#include "content/scenes.h"

#include "content/cars/car_template.h"
#include "content/collision_layers.h"
#include "content/drive/open_city.h"
#include "content/garage/garage_scene.h"
#include "content/launch/launch_scene.h"
#include "content/sounds/sounds.h"
#include "engine/engine.h"
#include "game/common/tags.h"

namespace sidestreet::content {

void RegisterContent() {
    SetUpCollisionLayers();
    AddCarTemplates();
    Engine& engine = Engine::Current();
    // The handler keeps a reference to the engine, so the engine has to outlive it.
    engine.ui.click_sound.Add(engine.audio, [&engine] { engine.audio.PlayCue(sounds::Click()); });

    World::AddScene(std::string(scenes::kLaunch), {.build = BuildLaunchScene});

    World::AddScene(std::string(scenes::kMenu), {.build = BuildGarageScene});

    World::AddScene(std::string(scenes::kOpenCity), OpenCityScene());
}

} // namespace sidestreet::content
