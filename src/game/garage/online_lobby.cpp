/*
 * Takes the player from the main screen into a shared city. GoOnline connects, and the rest
 * arrives through the events that Start subscribes to, so Start has to run first: the connection
 * leads to the lobby, the lobby lifts the loading overlay, and room updates go to UpdateRooms.
 * `available_rooms` holds the open rooms and `rows_` their rows by name, and the two must change
 * together. Creating or joining a room leads to OnJoinedRoom, or to a refusal that lifts the
 * overlay again.
 */
#include "game/garage/online_lobby.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/player_name.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {

using platform::RoomInfo;
using platform::Rooms;

namespace {

// "Bob" is refused and "Anna" passes; a character that needs a surrogate pair counts as two.
constexpr int kShortestName = 4; // 16-bit units
constexpr char kGameMode[] = "game_mode";

std::string GameModeOf(const RoomInfo& room) {
    const auto found = room.properties.find(kGameMode);
    return found != room.properties.end() ? found->second : "";
}

} // namespace

// Closed rooms are merged like the rest and erased after the loop, so for a name that comes twice
// in one update the last entry decides. Rooms A and B, updated with B closed and C open, become A
// and C.
void MergeRooms(std::vector<RoomInfo>& rooms, std::span<const RoomInfo> update) {
    for (const RoomInfo& room : update) {
        const auto known = std::ranges::find(rooms, room.name, &RoomInfo::name);
        (known != rooms.end() ? *known : rooms.emplace_back()) = room;
    }
    std::erase_if(rooms, [](const RoomInfo& room) { return room.closed; });
}

void OnlineLobby::Start() {
    // OnJoinedRoom loads the city for the master alone; the other players get there by following
    // the master's scene.
    Rooms::FollowMasterScene(true);
    platform::RoomEvents& events = Rooms::Events();
    events.connected.Add(menu_, [this] { OnConnectedToMaster(); });
    events.lobby_joined.Add(menu_, [this] { OnJoinedLobby(); });
    events.room_list_updated.Add(menu_, [this](std::span<const RoomInfo> update) { UpdateRooms(update); });
    events.room_joined.Add(menu_, [this] { OnJoinedRoom(); });
    // The old master may have left before choosing the scene.
    events.became_master.Add(menu_, [] { Rooms::LoadSceneForRoom(scenes::kOpenCity); });
    events.room_refused.Add(menu_, [this](platform::Refusal reason) {
        Log::Warning("Could not enter the room: {}", Describe(reason));
        ShowLoading(false);
    });
    events.disconnected.Add(menu_, [this](std::string_view cause) { OnDisconnected(cause); });
}

void OnlineLobby::Step() {
    if (Rooms::InLobby()) players_online->text = std::to_string(Rooms::PlayersOnline());
    // Outside the lobby an empty list does not yet mean that there are no rooms, so the notice
    // waits.
    no_rooms_notice->SetActive(Rooms::InLobby() && available_rooms.empty());
}

void OnlineLobby::GoOnline() {
    if (!menu_.TryStartRace()) return;
    menu_.UnlockDailyReward();
    if (menu_.car && menu_.car->MOD_CAR) return menu_.ShowHint("Mods are not supported in online yet!");
    if (Utf16Length(SavedPlayerName()) < kShortestName) return menu_.ShowHint("player name is too short!");
    // `main_mode` is tested first, because RequireCar changes the screen when it finds no car.
    if (!menu_.modes.main_mode || !menu_.RequireCar()) return;

    menu_.modes.main_mode = false;
    menu_.modes.online_mode = true;
    ShowLoading(true);
    offline_notice->SetActive(false);
    // The rooms of an earlier visit may be gone by now, so the list starts empty.
    available_rooms.clear();
    resetRoomList();
    Rooms::Connect();
    Rooms::SetGameVersion(Device::Version());
}

void OnlineLobby::CreateRoom() {
    Rooms::CreateRoom(SavedPlayerName(), {.max_players = platform::kMaxRoomPlayers,
                                          .properties = {{kGameMode, "free roam"}},
                                          .listed_properties = {kGameMode}});
    Log::Info("Creating Room...");
    ShowLoading(true);
}

void OnlineLobby::JoinRoom(const RoomInfo& room) {
    ShowLoading(true);
    Log::Info("game_mode: {} Room name: {}", GameModeOf(room), room.name);
    Rooms::JoinRoom(room.name);
}

// Child 0 is the template that AddRow copies, so it stays. The loop ends only because Destroy
// takes a child off the list at once. `rows_` is emptied as well, since its handles belong to the
// destroyed rows.
void OnlineLobby::resetRoomList() {
    while (online_room_list->child_count() > 1) online_room_list->child(1).Destroy();
    rows_.clear();
    for (const RoomInfo& room : available_rooms) AddRow(room);
}

void OnlineLobby::UpdateRooms(std::span<const RoomInfo> update) {
    // A full lobby lists thousands of rooms, and hears of them a page at a time: rebuilding every row for each page
    // would stall it while they arrive. The rows end up as `resetRoomList` would make them.
    MergeRooms(available_rooms, update);
    for (const RoomInfo& room : update) {
        const auto row = rows_.find(room.name);
        if (row == rows_.end()) {
            // A room that closed before it had a row leaves nothing to take down.
            if (!room.closed) AddRow(room);
        } else if (room.closed) {
            row->second->Destroy();
            rows_.erase(row);
        } else {
            FillRow(*row->second, room);
        }
    }
}

void OnlineLobby::Close() {
    Rooms::Disconnect();
    ShowLoading(false);
    menu_.modes.online_mode = false;
    menu_.modes.main_mode = true;
}

void OnlineLobby::AddRow(const RoomInfo& room) {
    Node& row = online_room_list->child(0).Copy(online_room_list.get());
    FillRow(row, room);
    ui::Button& button = row.Require<ui::Button>();
    button.name = "JoinRoom:" + room.name;
    // The button keeps the name and not the room, whose place in `available_rooms` shifts with
    // updates. Looked up at the press, the room is current, and one that has gone is ignored.
    button.clicked.Add(menu_, [this, name = room.name] {
        const auto listed = std::ranges::find(available_rooms, name, &RoomInfo::name);
        if (listed != available_rooms.end()) JoinRoom(*listed);
    });
    row.SetActive(true);
    rows_[room.name] = row;
}

void OnlineLobby::FillRow(Node& row, const RoomInfo& room) {
    row.At("name").Require<ui::Text>().text = room.name;
    row.At("game_mode").Require<ui::Text>().text = GameModeOf(room);
    row.At("players").Require<ui::Text>().text = fmt::format("{}/{}", room.player_count, room.max_players);
}

void OnlineLobby::OnConnectedToMaster() {
    Log::Info("Connected to the room server");
    Rooms::JoinLobby();
}

void OnlineLobby::OnJoinedLobby() {
    Log::Info("Joined the lobby");
    ShowLoading(false);
}

void OnlineLobby::OnJoinedRoom() {
    if (Rooms::IsMaster()) Rooms::LoadSceneForRoom(scenes::kOpenCity);
    Log::Info("This player is now in a room");
}

void OnlineLobby::OnDisconnected(std::string_view cause) {
    Log::Warning("Disconnected from the room server: {}", cause);
    // Once the player has left the online screen, a lost connection is only logged.
    if (!menu_.modes.online_mode) return;
    ShowLoading(false);
    offline_notice->SetActive(true);
    players_online->text = std::to_string(Rooms::PlayersOnline());
    available_rooms.clear();
    resetRoomList();
}

void OnlineLobby::ShowLoading(bool shown) {
    menu_.global_loading->SetActive(shown);
}

} // namespace sidestreet
