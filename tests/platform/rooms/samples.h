/*
 * Supplies one valid message of each kind in both directions, shared by the tests of the encoding,
 * the hub and the client. The order matters: the hub's mutation test replays the first requests as
 * the start of a session.
 */
#pragma once

#include <vector>

#include "platform/rooms/protocol.h"

namespace sidestreet::platform::protocol {

// The state carries the same number 1 as the spawn, so a peer that sends both streams its own car.
inline const Spawn kSampleSpawn{1, "Cars/Pip", {1, 2, 3}, {0, 1, 0, 0}};
inline const State kSampleState{1, 500, {{1, 2, 3, 0, 0, 0, 1, 5, 600, 700, 0.5f}, 11}};

/// One of each kind, in the order of a session.
inline std::vector<ToServer> SampleRequests() {
    // The argument of the call is not valid UTF-8, which is allowed there though not in a room's
    // name.
    return {Hello{.game_version = "1.0"},
            JoinLobby{},
            CreateRoom{"Zoë", {20, {{"game_mode", "free roam"}}, {"game_mode"}}},
            JoinRoom{"Zoë"},
            LoadScene{"open_city"},
            kSampleSpawn,
            Despawn{1},
            kSampleState,
            Call{Audience::kOnePlayer, 2, {1, 1}, "Wave", "\xff\x01"},
            Ping{77}};
}

inline std::vector<ToClient> SampleAnswers() {
    // The list holds an open room and a closed one, so both forms are encoded.
    return {Welcome{1, 1000},
            LobbyJoined{},
            RoomList{3, {{"Zoë", {{"game_mode", "free roam"}}, 2, 20}, {.name = "gone", .closed = true}}},
            RoomJoined{"Zoë", 2},
            Refused{Refusal::kRoomFull},
            PlayerEntered{3},
            PlayerLeft{3, 2},
            SceneChosen{"open_city"},
            Spawned{2, kSampleSpawn},
            Despawned{3},
            States{{{2, kSampleState}, {3, kSampleState}}},
            Called{2, {2, 1}, "Wave", "hello"},
            Pong{77, 1200}};
}

} // namespace sidestreet::platform::protocol
