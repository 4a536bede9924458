/*
 * Checks that a link neither blocks its owner while an address is being looked up nor goes on
 * connecting once the look-up has failed. One test holds the dialer back on a future, times the
 * calls made meanwhile, then lets a second link reach a real server; the other uses a dialer that
 * returns null.
 */
#include "platform/rooms/server_link.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/rooms/room_server.h"
#include "support/room_peer.h"

namespace sidestreet::platform {
namespace {

using namespace std::chrono_literals;

/// Dials once the test lets it, as a name server that takes its time would.
struct SlowLookUp {
    ServerLink::Dialer Dialer() const {
        // The lambda holds its own copy of the shared future, so a dialer that is still waiting
        // does not refer to this object.
        return [answer = answer](const ServerAddress& address) {
            answer.wait();
            return Transport::Dial(address);
        };
    }

    // Stays above `answer`, whose initialiser takes its future from this member.
    std::promise<void> answered;
    std::shared_future<void> answer = answered.get_future().share();
};

bool Within(std::chrono::milliseconds limit, const std::function<void()>& action) {
    const auto began = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - began < limit;
}

TEST(ServerLink, ASlowLookUpHoldsUpNeitherTheGameNorItsLeaving) {
    const auto server = RoomServer::Start({.port = 0});
    const ServerAddress address{.port = server->Port()};
    SlowLookUp look_up;
    std::optional<ServerLink> link;
    EXPECT_TRUE(Within(500ms, [&] { link.emplace(address, look_up.Dialer()); }));
    EXPECT_TRUE(Within(500ms, [&] { EXPECT_EQ(link->Exchange(5ms), ServerLink::Status::kConnecting); }));
    // The look-up is still unanswered here, so a destructor that waited for the dialer would hang.
    EXPECT_TRUE(Within(500ms, [&] { link.reset(); }));

    SlowLookUp second;
    link.emplace(address, second.Dialer());
    second.answered.set_value();
    EXPECT_TRUE(Eventually([&] { return link->Exchange(2ms) == ServerLink::Status::kOpen; }, 5));
    look_up.answered.set_value(); // the first link's look-up ends now, and its connection goes unused
}

TEST(ServerLink, AServerThatCannotBeFoundClosesTheLink) {
    ServerLink link({.port = 1}, [](const ServerAddress&) { return std::unique_ptr<Transport>(); });
    EXPECT_TRUE(Eventually([&] { return link.Exchange(2ms) == ServerLink::Status::kClosed; }, 10));
}

} // namespace
} // namespace sidestreet::platform
