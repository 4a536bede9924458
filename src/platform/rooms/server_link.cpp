#include "platform/rooms/server_link.h"

#include <condition_variable>
#include <future>

namespace sidestreet::platform {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr PeerId kServer = 0;
constexpr auto kKeepAliveInterval = 100ms;
constexpr auto kFarewellPatience = 150ms;
constexpr auto kDialPatience = 10ms; // how soon a link that is going stops waiting for its look-up
constexpr Milliseconds kPingInterval = 1000;
// A game that has not read everything for this long is loading, and a state would be old news when its turn came.
// How much waits says nothing: a game that reads every frame takes it all, a flood from others included.
constexpr Milliseconds kStaleStateTime = 250;
constexpr size_t kMaxInboxBytes = 64 << 20;

Milliseconds LocalTime() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<Milliseconds>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

ServerLink::ServerLink(const ServerAddress& address, Dialer dial)
    : status_(Status::kConnecting),
      read_all_at_(LocalTime()),
      keeper_([this, address, dial = std::move(dial)](std::stop_token stop) {
          Dial(address, dial, stop);
          KeepAlive(stop);
      }) {}

ServerLink::~ServerLink() {
    keeper_.request_stop();
    keeper_.join();
    if (status_ != Status::kOpen) return;

    transport_->Close(kServer);
    const auto deadline = std::chrono::steady_clock::now() + kFarewellPatience;
    while (status_ == Status::kOpen && std::chrono::steady_clock::now() < deadline) {
        transport_->Poll(*this);
        transport_->Wait(1ms);
    }
}

ServerLink::Status ServerLink::Exchange(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    dialled_.wait_for(lock, patience, [this] { return transport_ || status_ == Status::kClosed; });
    Poll();
    if (patience > 0ms && inbox_.empty() && transport_ && status_ != Status::kClosed) {
        transport_->Wait(patience);
        Poll();
    }
    return status_;
}

void ServerLink::Send(const ToServer& message) {
    const std::scoped_lock lock(mutex_);
    if (status_ != Status::kOpen) return;
    const Delivery delivery = std::holds_alternative<State>(message) ? Delivery::kLatest : Delivery::kReliable;
    transport_->Send(kServer, Encode(message), delivery);
}

void ServerLink::Flush() {
    const std::scoped_lock lock(mutex_);
    if (status_ == Status::kOpen) transport_->Flush();
}

std::optional<ToClient> ServerLink::Receive() {
    const std::scoped_lock lock(mutex_);
    if (inbox_.empty()) {
        read_all_at_ = LocalTime();
        return std::nullopt;
    }
    Arrival arrival = std::move(inbox_.front());
    inbox_.pop_front();
    inbox_bytes_ -= arrival.size;
    return std::move(arrival.message);
}

Milliseconds ServerLink::ServerTime() const {
    const std::scoped_lock lock(mutex_);
    return LocalTime() + clock_offset_;
}

void ServerLink::OnConnected(PeerId) {
    status_ = Status::kOpen;
    pinged_at_ = LocalTime();
}

void ServerLink::OnMessage(PeerId, std::span<const std::uint8_t> bytes) {
    auto message = DecodeToClient(bytes);
    if (!message || inbox_bytes_ > kMaxInboxBytes) {
        transport_->Drop(kServer);
        status_ = Status::kClosed;
        return;
    }
    if (const auto* pong = std::get_if<Pong>(&*message)) return SetClock(*pong);
    if (const auto* welcome = std::get_if<Welcome>(&*message)) clock_offset_ = welcome->server_time - LocalTime();
    const bool stale = !inbox_.empty() && LocalTime() - read_all_at_ > kStaleStateTime;
    if (std::holds_alternative<States>(*message) && stale) return;

    const size_t size = sizeof(Arrival) + bytes.size();
    inbox_.push_back({std::move(*message), size});
    inbox_bytes_ += size;
}

void ServerLink::OnDisconnected(PeerId) {
    status_ = Status::kClosed;
}

void ServerLink::Dial(const ServerAddress& address, Dialer dial, std::stop_token stop) {
    // Nothing cuts a look-up short, and a slow name server can take many seconds. So the look-up has a thread that
    // nobody waits for, and a link that goes meanwhile leaves the connection it makes to be dropped unused.
    auto dialled = std::make_shared<std::promise<std::unique_ptr<Transport>>>();
    std::future<std::unique_ptr<Transport>> transport = dialled->get_future();
    std::thread([dialled, address, dial = std::move(dial)] { dialled->set_value(dial(address)); }).detach();
    while (transport.wait_for(kDialPatience) != std::future_status::ready) {
        if (stop.stop_requested()) return;
    }

    {
        const std::scoped_lock lock(mutex_);
        transport_ = transport.get();
        if (!transport_) status_ = Status::kClosed;
    }
    dialled_.notify_all();
}

void ServerLink::KeepAlive(std::stop_token stop) {
    std::condition_variable_any never_signalled;
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        never_signalled.wait_for(lock, stop, kKeepAliveInterval, [] { return false; });
        Poll();
    }
}

void ServerLink::Poll() {
    if (status_ == Status::kClosed || !transport_) return;
    if (status_ == Status::kOpen && LocalTime() - pinged_at_ >= kPingInterval) {
        pinged_at_ = LocalTime();
        transport_->Send(kServer, Encode(Ping{pinged_at_}), Delivery::kLatest);
    }
    transport_->Poll(*this);
}

void ServerLink::SetClock(const Pong& pong) {
    // The quickest answer says most about the server's clock. The bar sinks slowly, in case the route has changed.
    const Milliseconds now = LocalTime();
    const Milliseconds round_trip = now - pong.client_time;
    if (round_trip > ++trusted_round_trip_) return;
    trusted_round_trip_ = round_trip;
    clock_offset_ = pong.server_time + round_trip / 2 - now;
}

} // namespace sidestreet::platform
