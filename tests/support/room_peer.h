#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/rooms/server_link.h"

namespace sidestreet {

/// Calls `done` until it says so; false after that many seconds of the wall clock.
inline bool Eventually(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

/// Another player with no game around it, who says to a real server whatever the test wants.
class RoomPeer {
public:
    /// `from` is the peer's own address, of 127.0.0.0/8; 127.0.0.1 when empty.
    RoomPeer(std::uint16_t port, std::string version, std::string from = {})
        : link({.port = port}, [from](const auto& server) { return platform::Transport::Dial(server, from); }) {
        id = Await<platform::protocol::Welcome>().player;
        Send(platform::protocol::Hello{.game_version = std::move(version)});
    }

    void Send(const platform::protocol::ToServer& message) {
        link.Send(message);
        link.Flush();
    }

    /// The next message of that kind; those before it are skipped. Throws when none comes.
    template <class Message>
    Message Await() {
        std::optional<platform::protocol::ToClient> next;
        const bool came = Eventually([&] {
            link.Exchange(kPatience);
            next = link.Receive();
            return next && std::holds_alternative<Message>(*next);
        });
        if (!came) throw std::runtime_error(std::string("no ") + typeid(Message).name());
        return std::get<Message>(*next);
    }

    /// The next message of that kind that has come, without waiting; those before it are skipped.
    template <class Message>
    std::optional<Message> Take() {
        link.Exchange(std::chrono::milliseconds{0});
        while (std::optional<platform::protocol::ToClient> next = link.Receive()) {
            if (auto* wanted = std::get_if<Message>(&*next)) return std::move(*wanted);
        }
        return std::nullopt;
    }

    platform::ServerLink link;
    platform::PlayerId id = platform::kNobody;

private:
    static constexpr std::chrono::milliseconds kPatience{2};
};

} // namespace sidestreet
