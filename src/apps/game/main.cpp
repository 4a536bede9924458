#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "apps/app/app.h"
#include "apps/app/display.h"
#include "apps/app/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/input/system_events.h"
#include "engine/input/system_services.h"
#include "engine/render/window.h"

namespace sidestreet {
namespace {

volatile std::sig_atomic_t told_to_stop = 0;

void Play(Options options) {
    // The log is for whoever looks into a fault later, not for the person at the terminal.
    Log::HoldForFile();
    // These quit in the ordinary way, which saves.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { told_to_stop = 1; });
    // Past a limit on the size of files, a write fails as it does on a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (options.data_folder.empty()) options.data_folder = UserDataFolder();
    // Without a folder nothing would be kept, and the player would learn so only by losing their progress.
    if (options.data_folder.empty())
        throw std::runtime_error("there is no folder for the save here: name one with --data");
    App app(options);
    // Only now, since the folder is the game's own once the save has let it in, and another game may be writing there.
    Log::KeepIn(std::filesystem::path(options.data_folder) / "sidestreet.log");
    Display display({.title = "Sidestreet", .size = options.size}, true);
    SystemEvents events;
    Device& device = app.engine.device;
    device.open_url = OpenUrl;

    if (!app.engine.audio.OpenSpeakers()) Log::Info("There is no sound device, so the game runs silent");

    app.Launch();
    app.StartServices();

    FramePacer pacer;
    double frame_seconds = 0;
    while (!told_to_stop && events.Pump(app.engine.input, device.screen_size)) {
        device.screen_size = glm::max(display.window.Size(), 1);
        app.engine.Frame(frame_seconds);
        display.Draw(app.engine);
        display.window.Present();
        frame_seconds = pacer.EndFrame(device.target_frame_rate > 0 ? 1.0 / device.target_frame_rate : 0);
    }
    if (!app.Quit()) throw std::runtime_error("the save file could not be written, so the latest progress is lost");
}

} // namespace
} // namespace sidestreet

int main(int argc, char** argv) try {
    sidestreet::Play(sidestreet::ParseOptions(sidestreet::Program::kGame, argc, argv));
} catch (const std::exception& error) {
    // Started from a desktop, the game has no terminal to say it in.
    const std::string line = fmt::format("sidestreet: {}", error.what());
    fmt::print(stderr, "{}\n", line);
    sidestreet::ShowMessageBox("Sidestreet", line);
    return 1;
}
