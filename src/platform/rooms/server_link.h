#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"

namespace sidestreet::platform {

/// A game's connection to the room server: messages both ways, and the server's clock. A thread of its own looks the
/// server up and keeps the connection alive while the game is busy loading.
class ServerLink final : private Transport::Listener {
public:
    enum class Status { kConnecting, kOpen, kClosed };

    /// How the link reaches its server: `Transport::Dial`, unless a test holds it up.
    using Dialer = std::function<std::unique_ptr<Transport>(const ServerAddress&)>;
    static std::unique_ptr<Transport> DialFromAnywhere(const ServerAddress& address) {
        return Transport::Dial(address);
    }

    /// Returns at once, however long the server's name takes to look up.
    explicit ServerLink(const ServerAddress& address, Dialer dial = DialFromAnywhere);

    /// Gives what was sent last a moment to arrive.
    ~ServerLink() override;

    /// Sends and receives, waiting up to `patience` if there is nothing to hand over yet.
    Status Exchange(std::chrono::milliseconds patience = {});

    void Send(const protocol::ToServer& message);
    void Flush();
    std::optional<protocol::ToClient> Receive();

    protocol::Milliseconds ServerTime() const;

private:
    void OnConnected(PeerId) override;
    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override;
    void OnDisconnected(PeerId) override;

    void Dial(const ServerAddress& address, Dialer dial, std::stop_token stop);
    void KeepAlive(std::stop_token stop);
    void Poll();
    void SetClock(const protocol::Pong& pong);

    struct Arrival {
        protocol::ToClient message;
        size_t size;
    };

    mutable std::mutex mutex_; // guards everything below
    std::condition_variable dialled_;
    std::unique_ptr<Transport> transport_;
    Status status_;
    std::deque<Arrival> inbox_;
    size_t inbox_bytes_ = 0;
    protocol::Milliseconds read_all_at_ = 0; // when the inbox was last found empty
    protocol::Milliseconds clock_offset_ = 0;
    protocol::Milliseconds trusted_round_trip_ = 1000;
    protocol::Milliseconds pinged_at_ = 0;
    std::jthread keeper_;
};

} // namespace sidestreet::platform
