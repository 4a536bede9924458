#include "platform/rooms/relay.h"

#include <algorithm>

namespace sidestreet::platform {

void Relay::Send(PeerId receiver, PlayerId sender, const Message& message, Delivery delivery) {
    auto line = lines_.find(receiver);
    if (line == lines_.end()) {
        if (outlet_.Waiting(receiver) < kBusyLine) return outlet_.Send(receiver, *message, delivery);
        line = lines_.try_emplace(receiver).first;
    }
    auto queue = std::ranges::find(line->second, sender, &Queue::sender);
    if (queue == line->second.end()) queue = line->second.insert(queue, Queue{.sender = sender});
    // Notices of the sender's comings and goings are small, and few: one paid message makes each.
    if (delivery == Delivery::kExpendable && queue->bytes + message->size() > kHeldPerSender) return;
    queue->letters.push_back({message, delivery});
    queue->bytes += message->size();
    held_bytes_ += message->size();
    Pump(receiver, line->second);
    if (line->second.empty()) lines_.erase(line);
}

void Relay::Pump() {
    for (auto line = lines_.begin(); line != lines_.end();) {
        Pump(line->first, line->second);
        line = line->second.empty() ? lines_.erase(line) : std::next(line);
    }
}

void Relay::Pump(PeerId receiver, Line& line) {
    while (!line.empty() && outlet_.Waiting(receiver) < kBusyLine) {
        Queue& turn = line.front();
        const Letter letter = std::move(turn.letters.front());
        turn.letters.pop_front();
        turn.bytes -= letter.message->size();
        held_bytes_ -= letter.message->size();
        outlet_.Send(receiver, *letter.message, letter.delivery);
        if (!turn.letters.empty()) line.push_back(std::move(turn));
        line.pop_front();
    }
}

void Relay::Forget(PeerId receiver) {
    const auto line = lines_.find(receiver);
    if (line == lines_.end()) return;
    for (const Queue& queue : line->second) held_bytes_ -= queue.bytes;
    lines_.erase(line);
}

} // namespace sidestreet::platform
