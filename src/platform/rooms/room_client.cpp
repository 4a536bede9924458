#include "platform/rooms/room_client.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/rooms/room_server.h"
#include "platform/rooms/server_link.h"

namespace sidestreet::platform {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr double kConnectSeconds = 6;
constexpr Milliseconds kStateInterval = 1000 / kStatesPerSecond;

// A frame may wait this long for an answer that is due. A nearby server then answers within a frame or two, even in a
// game whose frames run much faster than the clock.
constexpr auto kPatience = 5ms;

} // namespace

RoomClient::RoomClient(std::string server, std::uint16_t home_port)
    : server_(std::move(server)), home_port_(home_port) {}

RoomClient::~RoomClient() = default;

void RoomClient::Connect() {
    if (link_) return;
    const auto address = server_.empty() ? ServerAddress{.port = home_port_} : ServerAddress::Parse(server_);
    if (server_.empty() && !hosted_) {
        hosted_ = RoomServer::Start(*address); // fails at once when another game or a server has the port
        if (hosted_) Log::Info("Serving rooms on {}:{}", address->host, address->port);
    }
    phase_ = Phase::kConnecting;
    if (!address) return Disconnect("the server's address is not HOST:PORT");
    link_ = std::make_unique<ServerLink>(*address);
    awaiting_answer_ = true;
    give_up_at_ = Clock::RealNow() + kConnectSeconds;
}

void RoomClient::Disconnect(std::string cause) {
    if (phase_ == Phase::kOffline) return;
    phase_ = Phase::kOffline;
    link_.reset();
    others_.Clear();
    own_ = nullptr;
    own_announced_ = false;
    players_online_ = 0;
    World::Post(Guard([this, cause = std::move(cause)] {
        if (phase_ == Phase::kOffline) events.disconnected(cause);
    }));
}

void RoomClient::Ask(const ToServer& request) {
    if (phase_ < Phase::kConnected) return;
    link_->Send(request);
    awaiting_answer_ = true;
}

void RoomClient::Refuse(Refusal reason) {
    World::Post(Guard([this, reason] { events.room_refused(reason); }));
}

Node& RoomClient::Instantiate(std::string_view template_name, const Pose& pose) {
    if (phase_ != Phase::kInRoom) return World::Instantiate(template_name, pose);
    own_ = NetworkView::Instantiate(template_name, pose, self_, false);
    own_announced_ = true;
    const auto& [at, turn] = pose;
    link_->Send(Spawn{++own_number_, std::string(template_name), {at.x, at.y, at.z}, {turn.x, turn.y, turn.z, turn.w}});
    return own_->node();
}

void RoomClient::Call(const NetworkView& view, std::string_view name, Receivers receivers, std::string_view argument) {
    const bool fixture = view.fixture_number_ != 0;
    if (!fixture && own_ != &view) return;
    if (argument.size() > kMaxArgument) return Log::Warning("\"{}\" is too large to send", name);

    const Audience audience = receivers.player != kNobody ? Audience::kOnePlayer
                              : receivers.sender_too      ? Audience::kEverybody
                                                          : Audience::kOthers;
    const ViewId id = fixture ? ViewId{kNobody, view.fixture_number_} : ViewId{self_, own_number_};
    link_->Send(protocol::Call{audience, receivers.player, id, std::string(name), std::string(argument)});
    awaiting_answer_ = awaiting_answer_ || audience == Audience::kEverybody;
}

void RoomClient::Receive() {
    if (!link_) return;
    const ServerLink::Status status = link_->Exchange(awaiting_answer_ ? kPatience : 0ms);
    if (!World::LoadingScene()) others_.Restore();

    // A listener may disconnect, or start a scene load, at any point.
    while (link_ && !World::LoadingScene()) {
        const auto message = link_->Receive();
        if (!message) break;
        if (!std::holds_alternative<States>(*message)) awaiting_answer_ = false;
        World::Current().Safely([&] { std::visit([this](const auto& body) { On(body); }, *message); });
    }

    const bool connecting = phase_ < Phase::kConnected;
    if (status == ServerLink::Status::kClosed || (connecting && Clock::RealNow() > give_up_at_)) {
        Disconnect(connecting ? "the server does not answer" : "the connection was lost");
    }
}

void RoomClient::Transmit() {
    if (!link_) return;
    if (own_) {
        SendState();
    } else if (std::exchange(own_announced_, false)) {
        link_->Send(Despawn{own_number_});
    }
    link_->Flush();
}

void RoomClient::SendState() {
    // By the server's clock, not the game's: the rate must hold whatever the frames and the time scale do.
    const Milliseconds now = link_->ServerTime();
    const auto since = static_cast<std::int32_t>(now - state_sent_at_);
    if (std::abs(std::int64_t{since}) < kStateInterval || !own_->write_state) return;
    state_sent_at_ = now - (now - state_sent_at_) % kStateInterval;

    state_values_.clear();
    own_->write_state(state_values_);
    const auto finite = [](float value) { return std::isfinite(value); };
    if (state_values_.size() > kMaxStateValues || !std::ranges::all_of(state_values_, finite)) return;
    State state{own_number_, now};
    state.state.count = static_cast<std::uint8_t>(state_values_.size());
    std::ranges::copy(state_values_, state.state.values.begin());
    link_->Send(state);
}

void RoomClient::On(const Welcome& welcome) {
    if (phase_ != Phase::kConnecting) return;
    phase_ = Phase::kConnected;
    self_ = welcome.player;
    link_->Send(Hello{.game_version = game_version});
    events.connected();
}

void RoomClient::On(const LobbyJoined&) {
    if (phase_ != Phase::kConnected) return;
    phase_ = Phase::kInLobby;
    events.lobby_joined();
}

void RoomClient::On(const RoomList& list) {
    if (phase_ != Phase::kInLobby) return;
    players_online_ = TruncateToInt(list.players_online);
    if (!list.rooms.empty()) events.room_list_updated(list.rooms);
}

void RoomClient::On(const RoomJoined& joined) {
    if (phase_ != Phase::kConnected && phase_ != Phase::kInLobby) return;
    phase_ = Phase::kInRoom;
    master_ = joined.master;
    events.room_joined();
}

void RoomClient::On(const Refused& refused) {
    events.room_refused(refused.reason);
}

void RoomClient::On(const PlayerEntered& entered) {
    if (phase_ == Phase::kInRoom) events.player_entered(entered.player);
}

void RoomClient::On(const PlayerLeft& left) {
    if (phase_ != Phase::kInRoom) return;
    const bool promoted = !is_master() && left.master == self_;
    master_ = left.master;
    others_.Remove(left.player);
    events.player_left(left.player);
    if (promoted) events.became_master();
}

void RoomClient::On(const SceneChosen& chosen) {
    const bool wanted = phase_ == Phase::kInRoom && (follows_master_scene || is_master());
    if (wanted && chosen.scene == kRoomScene && World::SceneName() != kRoomScene) World::LoadScene(kRoomScene);
}

void RoomClient::On(const Spawned& spawned) {
    if (phase_ == Phase::kInRoom && spawned.owner != self_) others_.Add(spawned);
}

void RoomClient::On(const Despawned& despawned) {
    others_.Remove(despawned.owner);
}

void RoomClient::On(const States& states) {
    const Milliseconds now = link_->ServerTime();
    for (const OwnedState& state : states.states) others_.Deliver(state, now);
}

void RoomClient::On(const Called& call) {
    if (phase_ == Phase::kInRoom) others_.Deliver(call);
}

} // namespace sidestreet::platform
