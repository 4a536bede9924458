#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>

namespace sidestreet {

/// Runs `work` in a copy of this process, and kills that outright a little after it has reported progress `reports`
/// times. False when it ended before that.
inline bool KillDuring(const std::function<void(const std::function<void()>& report)>& work, int reports,
                       std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        try {
            work([&] {
                if (write(ends[1], "+", 1) != 1) _exit(1);
            });
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(1);
    }
    close(ends[1]);
    for (char byte; reports > 0 && read(ends[0], &byte, 1) == 1;) --reports;
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ends[0]);
    return reports == 0;
}

} // namespace sidestreet
