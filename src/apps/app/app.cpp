#include "apps/app/app.h"

#include <utility>

#include "content/scenes.h"
#include "content/services/service_screens.h"
#include "game/common/tags.h"
#include "platform/ads/house_ads.h"
#include "platform/prefs/preferences.h"
#include "platform/store/store.h"

namespace sidestreet {
namespace {

constexpr int kFramesToStartServices = 10;

} // namespace

App::App(const Options& options)
    : engine({.seed = options.seed, .scripted_date = options.date}),
      platform(engine,
               {.data_folder = options.data_folder,
                .remote_config_url = options.remote_config,
                .room_server = options.server},
               content::MakeHouseAdDisplay(), content::MakeStoreSheet()) {
    engine.device.os = options.os;
    engine.device.screen_size = options.size;
    engine.device.data_folder = options.data_folder;
    content::RegisterContent();
}

App::~App() {
    Quit();
}

// Quitting is not going to the background: nothing is told of a pause, so the driving scene keeps no place for the
// car. The scenes end, and the store then writes whatever they and every frame before have changed.
bool App::Quit() {
    if (!std::exchange(quit_, true)) engine.world.Clear();
    return platform.preferences->Close();
}

void App::Launch() {
    World::LoadSceneNow(scenes::kLaunch);
}

void App::StartServices() {
    for (int frame = 0; frame < kFramesToStartServices; ++frame) engine.Frame(0);
}

} // namespace sidestreet
