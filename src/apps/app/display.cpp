#include "apps/app/display.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"
#include "engine/engine.h"

extern char** environ;

namespace sidestreet {
namespace {

/// The process that translates shaders ahead of the game, or 0 where it cannot start.
int StartWarmUp(const DriverModel& model) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "sidestreet-shaders";
    if (error || !std::filesystem::exists(program, error)) {
        Log::Debug("There is no {}, so shaders are translated as they are first drawn", program.string());
        return 0;
    }
    std::string path = program.string(), driver = model.driver, alpha_bits = std::to_string(model.window_alpha_bits);
    char* arguments[] = {path.data(), driver.data(), alpha_bits.data(), nullptr};
    pid_t id = 0;
    if (posix_spawn(&id, path.c_str(), nullptr, nullptr, arguments, environ) != 0) return 0;
    return id;
}

} // namespace

Display::Display(const WindowOptions& options, bool warm_up) : window(options), renderer(window) {
    if (warm_up) warm_up_ = StartWarmUp(renderer.Model());
}

Display::~Display() {
    if (warm_up_ == 0) return;
    kill(warm_up_, SIGTERM);
    waitpid(warm_up_, nullptr, 0);
}

void Display::AwaitWarmUp() {
    if (warm_up_ != 0) waitpid(std::exchange(warm_up_, 0), nullptr, 0);
}

void Display::Draw(Engine& engine) {
    if (warm_up_ != 0 && waitpid(warm_up_, nullptr, WNOHANG) == warm_up_) warm_up_ = 0;
    const World::Interpolation between_steps(engine.clock.step_share());
    overlay_.Reset(engine.device.screen_size);
    engine.ui.Draw(overlay_);
    renderer.Draw(overlay_);
}

} // namespace sidestreet
