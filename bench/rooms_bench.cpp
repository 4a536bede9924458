#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/rooms/protocol.h"
#include "platform/rooms/transport.h"

namespace sidestreet::platform::protocol {
namespace {

using namespace std::chrono_literals;
using Wall = std::chrono::steady_clock;

constexpr int kRooms = 50;
constexpr auto kInterval = 1000ms / kStatesPerSecond;

/// Stands in for a state's time, so that its receiver can tell the delay exactly.
std::uint32_t Microseconds() {
    return static_cast<std::uint32_t>(Wall::now().time_since_epoch() / 1us);
}

/// The real server program, so that its processor time and memory are its own.
class ServerProcess {
public:
    ServerProcess() : port(Transport::Listen({.port = 0})->Port()) {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("sidestreet-rooms");
        const std::string port_text = std::to_string(port);
        const char* arguments[] = {program.c_str(), "--port", port_text.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, program.c_str(), &quiet, nullptr, const_cast<char**>(arguments), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&quiet);
    }

    ~ServerProcess() {
        if (running() && kill(pid_, SIGTERM) == 0) waitpid(pid_, nullptr, 0);
    }

    bool running() const { return pid_ != 0; }

    double ProcessorSeconds() const {
        clockid_t clock;
        timespec used{};
        if (clock_getcpuclockid(pid_, &clock) == 0) clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    }

    double PeakMebibytes() const { return StatusMebibytes("VmHWM:"); }
    double ResidentMebibytes() const { return StatusMebibytes("VmRSS:"); }

    const std::uint16_t port;

private:
    double StatusMebibytes(std::string_view field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string word;
        double kibibytes = 0;
        while (status >> word && word != field) {
        }
        status >> kibibytes;
        return kibibytes / 1024;
    }

    pid_t pid_ = 0;
};

/// Enters its room, creates a car and streams it.
class Bot : private Transport::Listener {
public:
    Bot(std::uint16_t port, int room, Wall::time_point first_state)
        : transport_(Transport::Dial({.port = port})),
          room_("room " + std::to_string(room)),
          next_state_(first_state) {}

    bool driving() const { return driving_; }

    /// Calls of the largest size, to the rest of the room.
    void Shout(int calls) {
        for (int i = 0; i < calls && driving_; ++i) {
            Send(Call{.view = {id_, 1}, .name = "Send_Car_Data_RPC", .argument = std::string(kMaxArgument, 'a')});
        }
    }

    void Turn() {
        if (driving_ && Wall::now() >= next_state_) {
            next_state_ += kInterval * ((Wall::now() - next_state_) / kInterval + 1);
            transport_->Send(0, Encode(State{1, Microseconds(), {.count = 11}}), Delivery::kLatest);
        }
        if (transport_) transport_->Poll(*this);
    }

    std::vector<std::uint32_t> delays; // microseconds

private:
    void Send(const ToServer& message) { transport_->Send(0, Encode(message), Delivery::kReliable); }

    void OnConnected(PeerId) override {}
    void OnDisconnected(PeerId) override { driving_ = false; }
    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override {
        const ToClient message = DecodeToClient(bytes).value();
        if (const auto* batch = std::get_if<States>(&message)) {
            const std::uint32_t now = Microseconds();
            for (const OwnedState& owned : batch->states) delays.push_back(now - owned.state.sent_at);
        } else if (const auto* welcome = std::get_if<Welcome>(&message)) {
            id_ = welcome->player;
            // Whoever comes first opens the room; the server ignores the rest of this from the others.
            Send(Hello{});
            Send(CreateRoom{room_});
            Send(JoinRoom{room_});
            Send(LoadScene{std::string(kRoomScene)});
        } else if (std::holds_alternative<SceneChosen>(message)) {
            Send(Spawn{1, "Cars/Pip"});
            driving_ = true;
        }
    }

    std::unique_ptr<Transport> transport_;
    std::string room_;
    Wall::time_point next_state_;
    bool driving_ = false;
    PlayerId id_ = kNobody;
};

/// Shares the bots among a few threads, each of which looks after its own every millisecond or so.
void Play(std::vector<Bot>& bots, Wall::duration time) {
    constexpr size_t kThreads = 3;
    const auto end = Wall::now() + time;
    std::vector<std::jthread> threads;
    for (size_t first = 0; first < kThreads; ++first) {
        threads.emplace_back([&, first] {
            for (auto round = Wall::now(); round < end; round = Wall::now()) {
                for (size_t i = first; i < bots.size(); i += kThreads) bots[i].Turn();
                std::this_thread::sleep_until(round + 1ms);
            }
        });
    }
}

/// Fifty full rooms on loopback. The delay runs from one bot's sending to another's reading.
void RoomServerLoad(benchmark::State& state) {
    rlimit sockets;
    getrlimit(RLIMIT_NOFILE, &sockets);
    sockets.rlim_cur = sockets.rlim_max;
    setrlimit(RLIMIT_NOFILE, &sockets);
    const ServerProcess server;
    if (!server.running()) return state.SkipWithError("sidestreet-rooms is not built");

    constexpr int kPlayers = kRooms * kMaxRoomPlayers;
    std::vector<Bot> bots;
    bots.reserve(kPlayers);
    const auto start = Wall::now();
    for (int i = 0; i < kPlayers; ++i) {
        bots.emplace_back(server.port, i % kRooms, start + Wall::duration(kInterval) * i / kPlayers);
        if (i % kRooms == 0) Play(bots, 100ms);
    }
    Play(bots, 2s);
    for (Bot& bot : bots) bot.delays.clear();

    constexpr double kSeconds = 10;
    const double processor_before = server.ProcessorSeconds();
    for (auto _ : state) Play(bots, std::chrono::seconds(static_cast<int>(kSeconds)));
    state.counters["server_cores"] = (server.ProcessorSeconds() - processor_before) / kSeconds;
    state.counters["server_MiB"] = server.PeakMebibytes();
    state.counters["players"] = static_cast<double>(std::ranges::count_if(bots, &Bot::driving));

    std::vector<std::uint32_t> delays;
    for (const Bot& bot : bots) delays.insert(delays.end(), bot.delays.begin(), bot.delays.end());
    if (delays.empty()) return state.SkipWithError("nothing was relayed");
    std::ranges::sort(delays);
    state.counters["median_ms"] = delays[delays.size() / 2] / 1000.0;
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100] / 1000.0;
    state.counters["states_a_second"] =
        static_cast<double>(delays.size()) / (kPlayers * (kMaxRoomPlayers - 1) * kSeconds);
}
BENCHMARK(RoomServerLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Enters a room and from then on reads nothing and acknowledges nothing, as if its game had hung.
class Mute : private Transport::Listener {
public:
    Mute(std::uint16_t port, std::string room) : transport_(Transport::Dial({.port = port})), room_(std::move(room)) {}

    /// False once it is in its room, and so stops listening.
    bool Joining() {
        if (!in_room_) transport_->Poll(*this);
        return !in_room_;
    }

private:
    void OnConnected(PeerId) override {}
    void OnDisconnected(PeerId) override { in_room_ = true; }
    void OnMessage(PeerId, std::span<const std::uint8_t> bytes) override {
        const ToClient message = DecodeToClient(bytes).value();
        if (std::holds_alternative<Welcome>(message)) {
            transport_->Send(0, Encode(Hello{}), Delivery::kReliable);
            transport_->Send(0, Encode(JoinRoom{room_}), Delivery::kReliable);
        } else if (std::holds_alternative<SceneChosen>(message)) {
            in_room_ = true;
        }
    }

    std::unique_ptr<Transport> transport_;
    std::string room_;
    bool in_room_ = false;
};

/// Twenty rooms of one driver and 19 members that never read, beside an honest pair in a room of their own: the
/// pair's delay before, during and after, and the server's memory at its height and once the silent ones are gone.
void RoomServerSilentMembers(benchmark::State& state) {
    constexpr int kSilentRooms = 20;
    const ServerProcess server;
    if (!server.running()) return state.SkipWithError("sidestreet-rooms is not built");

    std::vector<Bot> bots;
    bots.reserve(2 + kSilentRooms);
    const auto start = Wall::now() + 100ms;
    // The honest pair opens room 0; the drivers of the silent rooms open the others.
    for (int i = 0; i < 2 + kSilentRooms; ++i)
        bots.emplace_back(server.port, std::max(0, i - 1), start + kInterval * i / 22);
    Play(bots, 2s);
    const auto delays_of_pair = [&] {
        std::vector<std::uint32_t> delays = bots[0].delays;
        delays.insert(delays.end(), bots[1].delays.begin(), bots[1].delays.end());
        bots[0].delays.clear();
        bots[1].delays.clear();
        std::ranges::sort(delays);
        return delays;
    };
    delays_of_pair();
    Play(bots, 3s);
    const std::vector<std::uint32_t> quiet = delays_of_pair();

    constexpr auto kAttack = 10s;
    std::vector<std::unique_ptr<Mute>> mutes;
    for (int room = 1; room <= kSilentRooms; ++room) {
        for (int i = 0; i < kMaxRoomPlayers - 1; ++i) {
            mutes.push_back(std::make_unique<Mute>(server.port, "room " + std::to_string(room)));
        }
    }
    const double processor_before = server.ProcessorSeconds();
    for (auto _ : state) {
        const auto end = Wall::now() + kAttack;
        while (std::ranges::count_if(mutes, &Mute::Joining) > 0 && Wall::now() < end) Play(bots, 10ms);
        // Each driver spends its whole reserve on its room, and then sends as much as its allowance grows by.
        for (int second = 0; Wall::now() < end; ++second) {
            for (size_t i = 2; i < bots.size(); ++i) bots[i].Shout(second == 0 ? 24 : second % 5 < 2);
            Play(bots, 1s);
        }
    }
    const double attack_seconds = std::chrono::duration<double>(kAttack).count();
    state.counters["attack_cores"] = (server.ProcessorSeconds() - processor_before) / attack_seconds;
    const std::vector<std::uint32_t> attacked = delays_of_pair();
    // The silent ones go when the server has heard nothing from them for long enough.
    Play(bots, 15s);
    mutes.clear();
    Play(bots, 2s);
    delays_of_pair();
    Play(bots, 3s);
    const std::vector<std::uint32_t> after = delays_of_pair();

    if (quiet.empty() || attacked.empty() || after.empty()) return state.SkipWithError("nothing was relayed");
    const auto at = [](const std::vector<std::uint32_t>& delays, size_t percent) {
        return delays[std::min(delays.size() - 1, delays.size() * percent / 100)] / 1000.0;
    };
    state.counters["quiet_median_ms"] = at(quiet, 50);
    state.counters["attack_median_ms"] = at(attacked, 50);
    state.counters["attack_p99_ms"] = at(attacked, 99);
    state.counters["attack_max_ms"] = at(attacked, 100);
    state.counters["after_median_ms"] = at(after, 50);
    state.counters["attack_lost"] = 2 * kStatesPerSecond * attack_seconds - static_cast<double>(attacked.size());
    state.counters["peak_MiB"] = server.PeakMebibytes();
    state.counters["after_MiB"] = server.ResidentMebibytes();
}
BENCHMARK(RoomServerSilentMembers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace sidestreet::platform::protocol
