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

    double PeakMebibytes() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string word;
        double kibibytes = 0;
        while (status >> word && word != "VmHWM:") {
        }
        status >> kibibytes;
        return kibibytes / 1024;
    }

    const std::uint16_t port;

private:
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
        } else if (std::holds_alternative<Welcome>(message)) {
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

} // namespace
} // namespace sidestreet::platform::protocol
