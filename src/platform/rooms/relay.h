#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"

namespace sidestreet::platform {

/// Holds back what players send each other while the line to the receiver is busy, and lets it out a sender at a
/// time. So a flood waits behind nobody's messages but its sender's own, and what waits for a receiver stays bounded:
/// a call that finds too much of its sender's waiting for the same receiver is dropped.
class Relay {
public:
    using Message = std::shared_ptr<const protocol::Bytes>;

    explicit Relay(Outlet& outlet) : outlet_(outlet) {}

    /// Goes at once while the line is free and nothing of the sender's waits for that receiver.
    void Send(PeerId receiver, PlayerId sender, const Message& message, Delivery delivery);
    /// Lets out as much as the lines now take.
    void Pump();
    /// The receiver's connection has ended.
    void Forget(PeerId receiver);

    /// Of everything held back; a message held for several receivers counts for each.
    size_t held_bytes() const { return held_bytes_; }

    // Datagrams that the transport has not sent yet, from which on a line counts as busy. Enough to keep it busy
    // between two rounds of the server.
    static constexpr size_t kBusyLine = 32;
    // Of one sender's calls, waiting for one receiver: a few of the largest.
    static constexpr size_t kHeldPerSender = 128 << 10;

private:
    struct Letter {
        Message message;
        Delivery delivery;
    };
    struct Queue {
        PlayerId sender = kNobody;
        std::deque<Letter> letters;
        size_t bytes = 0;
    };
    /// The senders who have something waiting for one receiver, in turn.
    using Line = std::deque<Queue>;

    void Pump(PeerId receiver, Line& line);

    Outlet& outlet_;
    std::unordered_map<PeerId, Line> lines_; // only those with something waiting
    size_t held_bytes_ = 0;
};

} // namespace sidestreet::platform
