#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sidestreet::platform {

/// Given by the server for the life of a connection, and never given again.
using PlayerId = std::uint32_t;
inline constexpr PlayerId kNobody = 0;

inline constexpr std::uint16_t kDefaultRoomPort = 47621;
inline constexpr int kMaxRoomPlayers = 20;
inline constexpr int kStatesPerSecond = 20;

/// All that one player can make another's game load. The server and every client check both.
inline constexpr std::string_view kRoomScene = "open_city";
inline constexpr std::string_view kRoomTemplateFolder = "Cars/";

using RoomProperties = std::map<std::string, std::string>;

struct RoomOptions {
    std::uint8_t max_players = kMaxRoomPlayers;
    RoomProperties properties;
    std::vector<std::string> listed_properties; // the keys that the lobby shows
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    RoomProperties properties;
    std::uint8_t player_count = 0;
    std::uint8_t max_players = 0;
    bool closed = false; // the room is gone, and this is the last word of it
};

enum class Refusal : std::uint8_t { kNameTaken, kBadOptions, kNoSuchRoom, kRoomFull, kNotConnected };

std::string_view Describe(Refusal refusal);

/// Whether `text` may stand as a name: short, UTF-8, and free of control characters (bidirectional ones too).
bool IsName(std::string_view text);

} // namespace sidestreet::platform
