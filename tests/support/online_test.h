#pragma once

#include "platform/rooms/room_server.h"
#include "support/garage_test.h"
#include "support/room_peer.h"

namespace sidestreet {

/// A player called Kestrel, in a Pip, whose game uses a server of the test's own.
class OnlineTest : public GarageTest {
protected:
    OnlineTest();

    /// Starts the game afresh, for the server on that port.
    void UseServer(std::uint16_t port);
    /// Runs frames until `done`, which may wait for the network; false when it takes far too long.
    bool Await(const std::function<bool()>& done);
    void EnterLobby();
    /// From the launch to the city, as the master of a new room.
    void OpenRoom();
    /// Another player, in the room that `OpenRoom` has opened.
    std::unique_ptr<RoomPeer> Guest();
    /// The next message of that kind that reaches `peer` while the game runs; none when it takes far too long.
    template <class Message>
    std::optional<Message> Receive(RoomPeer& peer) {
        std::optional<Message> message;
        Await([&] { return (message = peer.Take<Message>()).has_value(); });
        return message;
    }

    static Car& OwnCar();
    /// The first copy of another player's car, or null.
    static Car* Copy();

    std::unique_ptr<platform::RoomServer> server = platform::RoomServer::Start({.port = 0});
};

} // namespace sidestreet
