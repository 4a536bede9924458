#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/rooms/room_types.h"

namespace sidestreet::platform {

struct ServerAddress {
    std::string host = "127.0.0.1";
    std::uint16_t port = kDefaultRoomPort;

    /// Reads "HOST:PORT", where HOST is an IPv4 address or a name.
    static std::optional<ServerAddress> Parse(std::string_view text);
    /// Whether `host` is an IPv4 address in four numbers or a name that could be looked up.
    static bool IsHost(std::string_view host);
};

/// A connection's slot in its transport; another may take it once the connection has ended.
using PeerId = std::uint16_t;

enum class Delivery {
    kReliable,   // arrives, and in order
    kExpendable, // the same, but left unsent while the receiver is far behind
    kLatest,     // may be lost; never arrives after a newer one
};

/// Where the room rules send to.
class Outlet {
public:
    virtual ~Outlet() = default;

    virtual void Send(PeerId peer, std::span<const std::uint8_t> message, Delivery delivery) = 0;

    /// How many datagrams wait to go to the peer, counting no further than a few thousand.
    virtual size_t Waiting(PeerId peer) = 0;

    /// Ends the connection at once, with no notice to the caller.
    virtual void Drop(PeerId peer) = 0;

    /// The IPv4 address of the far end, in host order.
    virtual std::uint32_t Address(PeerId peer) = 0;
};

/// One UDP socket and its connections, on ENet. For one thread at a time.
class Transport final : public Outlet {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConnected(PeerId peer) = 0;
        virtual void OnMessage(PeerId peer, std::span<const std::uint8_t> message) = 0;
        virtual void OnDisconnected(PeerId peer) = 0;
    };

    static constexpr size_t kMaxPeers = 2048;

    /// Null when the address is unknown or in use. Port 0 takes any free one.
    static std::unique_ptr<Transport> Listen(const ServerAddress& address);

    /// Starts connecting; the server will be peer 0. Null when the host is unknown. `from` is this end's address, any
    /// of this machine's when empty.
    static std::unique_ptr<Transport> Dial(const ServerAddress& address, const std::string& from = {});

    /// How many connections one IPv4 address may hold, given the first of its four numbers.
    static size_t PeersAllowedFrom(std::uint8_t network);

    ~Transport() override;

    /// Sends what is queued, and tells the listener what has come. Never waits.
    void Poll(Listener& listener);
    void Flush();

    /// Returns when a datagram is there to be polled, or after `limit`. Safe beside calls from another thread.
    void Wait(std::chrono::milliseconds limit) const;

    void Send(PeerId peer, std::span<const std::uint8_t> message, Delivery delivery) override;
    size_t Waiting(PeerId peer) override;
    void Drop(PeerId peer) override;
    std::uint32_t Address(PeerId peer) override;

    /// Ends the connection once what was sent has arrived; the listener hears of it.
    void Close(PeerId peer);

    std::uint16_t Port() const;

private:
    struct Host;

    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

} // namespace sidestreet::platform
