#include "platform/rooms/room_server.h"

#include "platform/rooms/room_hub.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sidestreet::platform {
namespace {

using namespace std::chrono_literals;

// How often the server hands the memory that it no longer uses back to the system: the queues of a crowd that has
// gone leave many small blocks behind, which the allocator would otherwise keep.
constexpr auto kTrimInterval = 10s;

void Serve(std::stop_token stop, std::unique_ptr<Transport> transport) {
    RoomHub hub(*transport);
    const auto started = std::chrono::steady_clock::now();
    auto next_trim = started + kTrimInterval;
    while (!stop.stop_requested()) {
        transport->Wait(hub.Idle() ? 50ms : 2ms);
        const auto woke = std::chrono::steady_clock::now();
        transport->Poll(hub);
        hub.Advance(std::chrono::duration_cast<std::chrono::milliseconds>(woke - started));
        transport->Flush();
#ifdef __GLIBC__
        if (woke >= next_trim) {
            next_trim = woke + kTrimInterval;
            malloc_trim(0);
        }
#endif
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
