#include "platform/rooms/room_server.h"

#include "platform/rooms/room_hub.h"

namespace sidestreet::platform {
namespace {

using namespace std::chrono_literals;

void Serve(std::stop_token stop, std::unique_ptr<Transport> transport) {
    RoomHub hub(*transport);
    const auto started = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        transport->Wait(hub.Idle() ? 50ms : 2ms);
        const auto woke = std::chrono::steady_clock::now();
        transport->Poll(hub);
        hub.Advance(std::chrono::duration_cast<std::chrono::milliseconds>(woke - started));
        transport->Flush();
        // Every round walks all the peers, so under load the datagrams are left to gather for a moment.
        std::this_thread::sleep_until(woke + 1ms);
    }
}

} // namespace

std::unique_ptr<RoomServer> RoomServer::Start(const ServerAddress& address) {
    auto transport = Transport::Listen(address);
    return transport ? std::make_unique<RoomServer>(std::move(transport)) : nullptr;
}

RoomServer::RoomServer(std::unique_ptr<Transport> transport)
    : port_(transport->Port()), thread_(Serve, std::move(transport)) {}

} // namespace sidestreet::platform
