#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "game/garage/fwd.h"
#include "platform/rooms/room_types.h"

namespace sidestreet {

/// Brings `rooms` up to date: a known name is replaced in its place, a new one is added last, a closed one goes.
void MergeRooms(std::vector<platform::RoomInfo>& rooms, std::span<const platform::RoomInfo> update);

/// The garage's way into online play: connects, lists the open rooms, and creates or joins one.
class OnlineLobby {
public:
    explicit OnlineLobby(Menu& menu) : menu_(menu) {}

    /// Starts listening to the room service.
    void Start();
    void Step();

    void GoOnline();
    void CreateRoom();
    void JoinRoom(const platform::RoomInfo& room);
    void resetRoomList();
    void Close();

    std::vector<platform::RoomInfo> available_rooms;

    // Set by the scene.
    Handle<Node> online_room_list; // its first child is the row to copy, with the texts "name", "game_mode", "players"
    Handle<ui::Text> players_online;
    Handle<Node> no_rooms_notice, offline_notice;

private:
    /// Brings the rooms and their rows up to date, touching only the rows of the rooms in `update`.
    void UpdateRooms(std::span<const platform::RoomInfo> update);
    void AddRow(const platform::RoomInfo& room);
    static void FillRow(Node& row, const platform::RoomInfo& room);
    void OnConnectedToMaster();
    void OnJoinedLobby();
    void OnJoinedRoom();
    void OnDisconnected(std::string_view cause);
    void ShowLoading(bool shown);

    Menu& menu_;
    std::unordered_map<std::string, Handle<Node>> rows_; // by the room's name
};

} // namespace sidestreet
