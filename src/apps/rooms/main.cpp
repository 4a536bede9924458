/*
 * Runs the room server until a signal asks it to stop. The main thread parses the address, blocks
 * the stop signals, starts the server and then sleeps in sigwait. Bad arguments end with status 2
 * and a failed start with 1.
 */
#include <csignal>

#include <fmt/core.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/rooms/room_server.h"

using namespace sidestreet;

int main(int argc, char** argv) {
    platform::ServerAddress address;
    CLI::App parser("The room server for Sidestreet's online play (docs/online.md).", "sidestreet-rooms");
    parser.set_version_flag("--version", fmt::format("sidestreet-rooms {}", Device::Version()));
    parser.add_option("--listen", address.host, "Address to listen on; 0.0.0.0 for every network")
        ->type_name("ADDRESS")
        ->capture_default_str()
        ->check([](const std::string& host) {
            // An empty answer means the value is accepted; other text becomes the error message.
            return platform::ServerAddress::IsHost(host) ? "" : "expected an IPv4 address or a name";
        });
    parser.add_option("--port", address.port, "UDP port; 0 for any free one")->type_name("N")->capture_default_str();
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Help and version arrive as exceptions too, and must be caught before ParseError, their
        // base class.
        return parser.exit(answered);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "sidestreet-rooms: {} (see --help)\n", mistake.what());
        return 2;
    }

    // Blocked before the server's thread exists, so that they reach nobody but `sigwait`.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop_signals, signal);
    // A new thread inherits this mask, and a signal that comes before sigwait stays pending until
    // then.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    auto server = platform::RoomServer::Start(address);
    if (!server) {
        fmt::print(stderr, "sidestreet-rooms: cannot listen on {}:{}: the address is unknown or in use\n", address.host,
                   address.port);
        return 1;
    }
    // The port is asked of the server, because with port 0 the system picks it.
    Log::Info("Listening on {}:{}", address.host, server->Port());

    int signal = 0;
    sigwait(&stop_signals, &signal);
    // Destroyed here so that the last log line comes after the server is gone.
    server.reset();
    Log::Info("Stopped");
}
