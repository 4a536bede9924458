#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include <fmt/core.h>

#include "apps/app/app.h"
#include "apps/driver/commands.h"
#include "apps/driver/driver.h"

namespace {

volatile std::sig_atomic_t told_to_stop = 0;

/// SIGINT and SIGTERM end the script as its end of input does, once the command at hand is done, so the game quits in
/// the ordinary way and saves. The script's input becomes empty, which also ends a read that is waiting for the next
/// line. A second signal, for a long command, ends the process at once.
extern "C" void StopScript(int signal) {
    told_to_stop = 1;
    std::signal(signal, SIG_DFL);
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing < 0) return;
    ::dup2(nothing, STDIN_FILENO);
    ::close(nothing);
}

} // namespace

int main(int argc, char** argv) try {
    using namespace sidestreet;
    Driver driver(ParseOptions(Program::kPlaytest, argc, argv));
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, StopScript);
    // Past a limit on the size of files, a write fails as it does on a full disk, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    for (std::string line; !told_to_stop && std::getline(std::cin, line);) {
        std::cout << Execute(driver, line) << std::endl;
    }
    if (!driver.app().Quit()) {
        fmt::print(stderr, "playtest: the save file could not be written, so the latest progress is lost\n");
        return 1;
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
