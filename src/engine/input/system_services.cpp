#include "engine/input/system_services.h"

#include <SDL.h>

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;
#endif

namespace sidestreet {

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", "sidestreet");
    const std::string folder = path ? path : "";
    SDL_free(path);
    return folder;
}

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)

// The desktop's opener says whether anything took the address; the library's own call reports success as soon as
// it has started looking. An opener still at work after a while has found a program that shows the address.
bool OpenUrl(const std::string& url) {
    using namespace std::chrono_literals;
    constexpr auto kPatience = 3s;
    constexpr auto kPoll = 10ms;

    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;

    for (auto waited = 0ms; waited < kPatience; waited += kPoll) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return false;
        std::this_thread::sleep_for(kPoll);
    }
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach(); // reaped whenever it ends
    return true;
}

#else

bool OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

#endif

} // namespace sidestreet
