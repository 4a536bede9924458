#pragma once

#include <string>

#include "platform/rooms/protocol.h"

namespace sidestreet {

/// The request for room `number` with the longest name and the most and longest properties a room may have: the
/// largest listing that the lobby can be sent.
inline platform::protocol::CreateRoom LargestRoom(size_t number) {
    using namespace platform::protocol;
    const auto longest = [](std::string text) {
        text.resize(kMaxName, '.');
        return text;
    };
    CreateRoom request{longest("room " + std::to_string(number)), {}};
    for (size_t i = 0; i < kMaxProperties; ++i) {
        const std::string key(1, static_cast<char>('a' + i));
        request.options.properties[longest(key)] = longest("value");
        request.options.listed_properties.push_back(longest(key));
    }
    return request;
}

} // namespace sidestreet
