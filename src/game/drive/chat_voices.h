#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/room_types.h"

namespace sidestreet {

/// What the other players of a room have said and this game has yet to show. A line waits for its sender's car to
/// carry a name, against which it is checked; and each of them may put a few lines in the log at once and then one
/// every few seconds, so that one who floods the room drowns out nobody else.
class ChatVoices {
public:
    static constexpr float kBurstLines = 4;
    static constexpr float kSecondsPerLine = 2;
    /// A line whose sender's car has no name by then is dropped, and so is any beyond this many waiting.
    static constexpr double kNameWaitSeconds = 10;
    static constexpr size_t kMostWaiting = 4;

    struct Line {
        platform::PlayerId sender = platform::kNobody;
        std::string text;
    };

    /// `now` is in real seconds.
    void Hear(platform::PlayerId sender, std::string_view text, double now);
    /// The lines of the senders that are `named` by now, in the order in which each of them said them.
    std::vector<Line> Ready(double now, const std::function<bool(platform::PlayerId)>& named);
    /// Takes one line from what `sender` may show; false when it has shown too much of late.
    bool Spend(platform::PlayerId sender, double now);

private:
    struct Voice {
        float lines_left = kBurstLines;
        double shown_at = 0;                                // when it last showed a line, or was first heard
        std::deque<std::pair<std::string, double>> waiting; // with the time it came
    };

    std::map<platform::PlayerId, Voice> voices_;
};

} // namespace sidestreet
