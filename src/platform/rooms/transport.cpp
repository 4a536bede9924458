#include "platform/rooms/transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>

#include "platform/rooms/protocol.h"

namespace sidestreet::platform {
namespace {

enum Channel : enet_uint8 { kOrderedChannel, kStreamChannel, kChannelCount };

constexpr size_t kPeersPerAddress = 32;    // a full room behind one router, and some who are reconnecting
constexpr size_t kServerWaiting = 1 << 20; // bytes that one peer may have waiting, half arrived or out of order
constexpr size_t kClientWaiting = 4 << 20; // a newcomer gets the looks of a whole room at once
constexpr int kSocketBuffer = 4 << 20;     // bytes; the system may grant fewer
constexpr size_t kFarBehind = 1024;        // queued datagrams
constexpr size_t kHopeless = 4096;         // likewise; a peer that hardly reads must not make its queue grow for ever
constexpr int kPassesPerPoll = 64;

// ENet looks at this only when it resends, at doubling intervals, so a dead peer goes after 4 to 9 s.
constexpr enet_uint32 kSilenceMs = 4000;

bool StartLibrary() {
    static const bool started = enet_initialize() == 0;
    return started;
}

std::optional<ENetAddress> Resolve(const ServerAddress& address) {
    ENetAddress resolved{.host = ENET_HOST_ANY, .port = address.port};
    if (!StartLibrary() || enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
    return resolved;
}

/// ENet has one limit for all addresses, so it is set anew for each datagram before ENet looks at it. That way it
/// also counts handshakes that are never finished.
int ENET_CALLBACK LimitPeersOfSender(ENetHost* host, ENetEvent*) {
    host->duplicatePeers = Transport::PeersAllowedFrom(ENET_NET_TO_HOST_32(host->receivedAddress.host) >> 24);
    return 0;
}

/// Counts no further than `kHopeless`.
size_t Backlog(ENetPeer& peer) {
    size_t queued = 0;
    const ENetListNode* end = enet_list_end(&peer.outgoingCommands);
    for (auto* it = enet_list_begin(&peer.outgoingCommands); it != end && queued < kHopeless; it = it->next) ++queued;
    return queued;
}

} // namespace

bool ServerAddress::IsHost(std::string_view host) {
    // The rooms speak IPv4 only, so a host is four numbers or a name: never an IPv6 address, bracketed or not.
    if (host.ends_with('.')) host.remove_suffix(1);
    if (host.empty() || host.size() > 253) return false;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    bool numeric = true;
    int labels = 0;
    for (size_t start = 0; start <= host.size(); ++labels) {
        const size_t end = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, end - start);
        const bool fits = !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-';
        const auto allowed = [&](char c) { return is_digit(c) || is_letter(c) || c == '-'; };
        if (!fits || !std::ranges::all_of(label, allowed)) return false;
        numeric = numeric && std::ranges::all_of(label, is_digit);
        if (numeric) {
            int number = 0;
            const auto read = std::from_chars(label.data(), label.data() + label.size(), number);
            if (read.ec != std::errc{} || number > 255) return false;
        }
        start = end + 1;
    }
    // All numbers is an address, which takes exactly four; a name may not pass for one.
    return !numeric || labels == 4;
}

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsHost(text.substr(0, colon))) return std::nullopt;
    ServerAddress address{.host = std::string(text.substr(0, colon)), .port = 0};
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + colon + 1, end, address.port);
    if (read.ec != std::errc{} || read.ptr != end || address.port == 0) return std::nullopt;
    return address;
}

struct Transport::Host {
    Host(const ENetAddress* address, size_t peers, size_t waiting_limit)
        : enet(enet_host_create(address, peers, kChannelCount, 0, 0), enet_host_destroy) {
        if (!enet) return;
        enet->maximumPacketSize = protocol::kMaxMessage;
        enet->maximumWaitingData = waiting_limit;
    }

    ENetPeer& Peer(PeerId id) { return enet->peers[id]; }

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet;
};

Transport::Transport(std::unique_ptr<Host> host) : host_(std::move(host)) {}

Transport::~Transport() {
    for (ENetPeer& peer : std::span(host_->enet->peers, host_->enet->peerCount)) enet_peer_disconnect_now(&peer, 0);
}

std::unique_ptr<Transport> Transport::Listen(const ServerAddress& address) {
    const auto resolved = Resolve(address);
    if (!resolved) return nullptr;
    auto host = std::make_unique<Host>(&*resolved, kMaxPeers, kServerWaiting);
    if (!host->enet) return nullptr;
    host->enet->intercept = LimitPeersOfSender;
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_RCVBUF, kSocketBuffer);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_SNDBUF, kSocketBuffer);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::unique_ptr<Transport> Transport::Dial(const ServerAddress& address, const std::string& from) {
    const auto resolved = Resolve(address);
    const auto local = Resolve({.host = from.empty() ? "0.0.0.0" : from, .port = 0});
    if (!resolved || !local) return nullptr;
    auto host = std::make_unique<Host>(from.empty() ? nullptr : &*local, 1, kClientWaiting);
    if (!host->enet || !enet_host_connect(host->enet.get(), &*resolved, kChannelCount, 0)) return nullptr;
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

size_t Transport::PeersAllowedFrom(std::uint8_t network) {
    constexpr std::uint8_t kLoopback = 127;
    return network == kLoopback ? kMaxPeers : kPeersPerAddress;
}

void Transport::Poll(Listener& listener) {
    // Asked for no event, ENet reads a batch of datagrams for each walk over its peers instead of one. It gives up on
    // the batch with -1 when anybody sends an oversized datagram, which says nothing about the socket's health.
    for (int pass = 0; pass < kPassesPerPoll && enet_host_service(host_->enet.get(), nullptr, 0) < 0; ++pass) {
    }

    ENetEvent event;
    while (enet_host_check_events(host_->enet.get(), &event) > 0) {
        const PeerId peer = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            enet_peer_timeout(event.peer, 0, kSilenceMs, kSilenceMs);
            // The state stream is small and steady: thinning it whenever the delay wavers only makes cars stutter.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            listener.OnConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
            listener.OnMessage(peer, {packet->data, packet->dataLength});
        } else {
            listener.OnDisconnected(peer);
        }
    }
}

void Transport::Flush() {
    enet_host_flush(host_->enet.get());
}

void Transport::Wait(std::chrono::milliseconds limit) const {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(host_->enet->socket, &condition, static_cast<enet_uint32>(limit.count()));
}

void Transport::Send(PeerId id, std::span<const std::uint8_t> message, Delivery delivery) {
    ENetPeer& peer = host_->Peer(id);
    const size_t backlog = Backlog(peer);
    if (backlog >= kHopeless) return enet_peer_disconnect(&peer, 0);
    if (backlog >= kFarBehind && delivery != Delivery::kReliable) return;
    const bool ordered = delivery != Delivery::kLatest;
    const enet_uint32 flags = ordered ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    if (packet && enet_peer_send(&peer, ordered ? kOrderedChannel : kStreamChannel, packet) < 0) {
        enet_packet_destroy(packet);
    }
}

size_t Transport::Waiting(PeerId peer) {
    return Backlog(host_->Peer(peer));
}

void Transport::Drop(PeerId peer) {
    enet_peer_disconnect_now(&host_->Peer(peer), 0);
}

std::uint32_t Transport::Address(PeerId peer) {
    return ENET_NET_TO_HOST_32(host_->Peer(peer).address.host);
}

void Transport::Close(PeerId peer) {
    enet_peer_disconnect_later(&host_->Peer(peer), 0);
}

std::uint16_t Transport::Port() const {
    return host_->enet->address.port;
}

} // namespace sidestreet::platform
