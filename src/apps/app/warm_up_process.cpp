/*
 * Starts the shader translator as a child process and keeps its id until the child has been
 * reaped; an id of 0 turns each later call into nothing.
 */
#include "apps/app/warm_up_process.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"

extern char** environ;

namespace sidestreet {

WarmUpProcess::WarmUpProcess(const DriverModel& model) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "sidestreet-shaders";
    if (error || !std::filesystem::exists(program, error)) {
        Log::Debug("There is no {}, so shaders are translated as they are first drawn", program.string());
        return;
    }
    std::string path = program.string(), driver = model.driver, alpha_bits = std::to_string(model.window_alpha_bits);
    char* arguments[] = {path.data(), driver.data(), alpha_bits.data(), nullptr};
    pid_t id = 0;
    if (posix_spawn(&id, path.c_str(), nullptr, nullptr, arguments, environ) == 0) id_ = id;
}

WarmUpProcess::~WarmUpProcess() {
    if (id_ == 0) return;
    // The signal only asks for the end; without the wait after it the child would stay a zombie
    // while the game runs.
    kill(id_, SIGTERM);
    Await();
}

void WarmUpProcess::Poll() {
    // With WNOHANG waitpid gives 0 while the child still runs, which leaves the id alone.
    if (id_ != 0 && waitpid(id_, nullptr, WNOHANG) == id_) id_ = 0;
}

void WarmUpProcess::Await() {
    if (id_ != 0) waitpid(std::exchange(id_, 0), nullptr, 0);
}

} // namespace sidestreet
