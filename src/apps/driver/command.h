#pragma once

#include <nlohmann/json.hpp>

#include "apps/driver/driver.h"
#include "apps/driver/words.h"

namespace sidestreet::commands {

using Json = nlohmann::ordered_json;

/// Reads its words, makes sure that none is left, and only then acts. What it adds to `answer` is reported.
using Command = void(Driver& driver, Words& words, Json& answer);

/// Passes on what was read last, provided that the line ends there.
template <class T>
T Last(Words& words, T value) {
    words.End();
    return value;
}

inline Json ToJson(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// save_commands.cpp
Command Get, Set;
// game_commands.cpp
Command ListCars, DescribeWorld, Place;

} // namespace sidestreet::commands
