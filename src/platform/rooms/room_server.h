#pragma once

#include <memory>
#include <thread>

#include "platform/rooms/transport.h"

namespace sidestreet::platform {

/// The room server, serving on a thread of its own for as long as this object lives.
class RoomServer {
public:
    /// Null when the address is unknown or in use. Port 0 takes any free one.
    static std::unique_ptr<RoomServer> Start(const ServerAddress& address);

    explicit RoomServer(std::unique_ptr<Transport> transport);

    std::uint16_t Port() const { return port_; }

private:
    std::uint16_t port_;
    std::jthread thread_;
};

} // namespace sidestreet::platform
