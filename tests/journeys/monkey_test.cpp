/*
 * Lets a seeded monkey play against a local room server, once as a desktop and once as a phone,
 * and requires that it tapped more than 15 different controls or so many entries in its list.
 */
#include "apps/driver/monkey.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/common/save_keys.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/room_server.h"
#include "support/game_test.h"

namespace sidestreet {
namespace {

// An unset variable gives `fallback`, but one that is set without leading digits gives 0, as
// `atoi` does.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class MonkeyTest : public testing::TestWithParam<Os> {};

// For a long run: MONKEY_SEED=7 MONKEY_ACTIONS=5000 build/tests-journeys --gtest_filter='*Monkey*'
TEST_P(MonkeyTest, BreaksNothing) {
    Log::SetThreshold(Log::Level::kError);
    const TempFolder folder;
    // Port 0 asks the system for a free port, which `Port()` then tells the monkey.
    const auto server = platform::RoomServer::Start({.port = 0});
    const int seed = FromEnvironment("MONKEY_SEED", 1);
    Monkey monkey({.data_folder = folder.path(),
                   .seed = static_cast<std::uint64_t>(seed),
                   .os = GetParam(),
                   .server = fmt::format("127.0.0.1:{}", server->Port()),
                   .date = ParseDate("2027-01-31T12:00")});
    // The default seed of 1 is odd and starts with 900,000 coins; seed 2 starts without them.
    if (seed % 2 == 1) { // a rich player gets further
        SaveBridge::SetIntOP("NewGame", 1);
        SaveBridge::SetIntOP(keys::kBank, 900'000);
    }
    monkey.Play(FromEnvironment("MONKEY_ACTIONS", 600));

    EXPECT_GT(monkey.tapped().size(), 15u);
    RecordProperty("tapped", fmt::format("{}", fmt::join(monkey.tapped(), " ")));
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, MonkeyTest, testing::Values(Os::kLinux, Os::kAndroid));

} // namespace
} // namespace sidestreet
