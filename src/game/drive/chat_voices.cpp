#include "game/drive/chat_voices.h"

#include <algorithm>

namespace sidestreet {

void ChatVoices::Hear(platform::PlayerId sender, std::string_view text, double now) {
    Voice& voice = voices_.try_emplace(sender, Voice{.shown_at = now}).first->second;
    if (voice.waiting.size() < kMostWaiting) voice.waiting.emplace_back(text, now);
}

bool ChatVoices::Spend(platform::PlayerId sender, double now) {
    Voice& voice = voices_.try_emplace(sender, Voice{.shown_at = now}).first->second;
    const auto since = static_cast<float>(now - voice.shown_at);
    voice.lines_left = std::min(voice.lines_left + since / kSecondsPerLine, kBurstLines);
    voice.shown_at = now;
    if (voice.lines_left < 1) return false;
    voice.lines_left -= 1;
    return true;
}

std::vector<ChatVoices::Line> ChatVoices::Ready(double now, const std::function<bool(platform::PlayerId)>& named) {
    std::vector<Line> ready;
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        auto& [sender, record] = *voice;
        std::erase_if(record.waiting, [now](const auto& line) { return now - line.second > kNameWaitSeconds; });
        if (named(sender)) {
            for (auto& [text, at] : record.waiting) ready.push_back({sender, std::move(text)});
            record.waiting.clear();
        }
        // A sender who has been quiet long enough has its whole allowance again, and needs no record.
        const bool rested = now - record.shown_at >= kBurstLines * kSecondsPerLine;
        voice = record.waiting.empty() && rested ? voices_.erase(voice) : std::next(voice);
    }
    return ready;
}

} // namespace sidestreet
