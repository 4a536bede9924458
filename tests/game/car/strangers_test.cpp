#include <thread>

#include "game/car/online/car_data_json.h"
#include "game/drive/chat_manager.h"
#include "support/online_test.h"
#include "support/strangers.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;
using namespace std::chrono_literals;
using platform::PlayerId;
using platform::ServerLink;

class StrangersTest : public OnlineTest {
protected:
    /// Runs frames at 30 a second of the wall clock, as a phone draws the city, until `done` or the time is up.
    void PlayInRealTime(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (auto frame = std::chrono::steady_clock::now(); frame < end; frame += 33ms) {
            std::this_thread::sleep_until(frame);
            game->Frame();
            if (!CloseAd() && done()) return;
        }
    }
};

TEST_F(StrangersTest, ANewcomerIsGreetedHoweverFastStrangersComeAndGo) {
    OpenRoom();
    // Six connections from one address enter and leave as fast as the server lets them.
    Strangers churn(server->Port(), 6, 3000, [](int) { return "127.0.0.2"; });
    ASSERT_TRUE(Await([&] { return churn.entered >= 300 || churn.refused >= 30; }));

    RoomPeer newcomer(server->Port(), std::string(Device::Version()), "127.0.0.3");
    newcomer.Send(JoinRoom{"Kestrel"});
    std::vector<Called> greeting;
    Await([&] {
        newcomer.link.Exchange();
        while (const auto message = newcomer.link.Receive()) {
            if (const auto* call = std::get_if<Called>(&*message)) greeting.push_back(*call);
        }
        return greeting.size() >= 2;
    });
    ASSERT_EQ(greeting.size(), 2u) << churn.entered << " entries, " << churn.refused << " refused";
    EXPECT_EQ(greeting[0].name, "Send_Car_Data_RPC");
    EXPECT_EQ(greeting[0].argument, ToJson(*OwnCar().looks.carData));
    EXPECT_EQ(greeting[1].name, "Send_Player_Name_RPC");
    EXPECT_EQ(greeting[1].argument, "Kestrel");
}

TEST_F(StrangersTest, AFloodFromFreshConnectionsHoldsBackOnlyItself) {
    OpenRoom();
    // Wren drives past at 10 m/s.
    RoomPeer wren(server->Port(), std::string(Device::Version()), "127.0.0.3");
    wren.Send(JoinRoom{"Kestrel"});
    wren.Await<RoomJoined>();
    const Vec3 start = OwnCar().node().position() + Vec3{6, 0, 0};
    const ViewId car{wren.id, 1};
    wren.Send(Spawn{1, "Cars/Pip", {start.x, start.y, start.z}});
    const auto began = std::chrono::steady_clock::now();
    Milliseconds last_state = 0;
    /// The gaps between Wren's car and its copy here, in m, after the first second.
    const auto drive = [&](std::chrono::seconds time) {
        std::vector<float> gaps;
        const auto from = std::chrono::steady_clock::now();
        PlayInRealTime(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                const Vec3 at = start + Vec3{0, 0, 10 * std::chrono::duration<float>(now - began).count()};
                if (wren.link.ServerTime() - last_state >= 50) {
                    last_state = wren.link.ServerTime();
                    wren.Send(State{1, last_state, {{at.x, at.y, at.z, 0, 0, 0, 1, 0, 100, 100, 0.5f}, 11}});
                }
                wren.link.Exchange();
                while (wren.link.Receive()) {
                }
                if (now - from > 1s && Copy()) gaps.push_back(glm::distance(Copy()->node().position(), at));
                return now - from > time;
            },
            time + 5s);
        std::ranges::sort(gaps);
        return gaps;
    };
    const std::vector<float> quiet = drive(2s);
    ASSERT_FALSE(quiet.empty());

    // Eight at a time, each from an address of its own, connect, spend their whole reserve on the room and leave once
    // the server has it all. Meanwhile Wren says who it is and hello.
    Strangers floods(
        server->Port(), 8, 160, [](int i) { return "127.0.2." + std::to_string(i + 1); }, Strangers::SpendReserve);
    ASSERT_TRUE(Await([&] { return floods.entered >= 4; }));
    wren.Send(Call{Audience::kOthers, 0, car, "Send_Car_Data_RPC", ToJson({.body_color = {0, 0.4f, 1}})});
    wren.Send(Call{Audience::kOthers, 0, car, "Send_Player_Name_RPC", "Wren"});
    const ViewId chat{0, ChatManager::kViewNumber};
    wren.Send(Call{Audience::kEverybody, 0, chat, "RPCSendMessage", "Wren has joined!"});
    wren.Send(Call{Audience::kEverybody, 0, chat, "RPCSendMessage", "Wren: hello"});
    const std::vector<float> flooded = drive(4s);
    const int entered = floods.entered;

    EXPECT_GE(entered, 12) << "the flood was on throughout";
    const std::string log = game->Text("chatLog");
    EXPECT_NE(log.find("Wren has joined!\nWren: hello\n"), std::string::npos) << log;
    ASSERT_TRUE(Copy());
    EXPECT_EQ(Copy()->player_name, "Wren");
    ASSERT_FALSE(flooded.empty());
    // The copy trails its car as far as it does in a quiet room.
    EXPECT_LT(flooded[flooded.size() / 2], quiet[quiet.size() / 2] + 1) << "median gap, m";
    EXPECT_LT(flooded.back(), quiet.back() + 3) << "largest gap, m";
}

} // namespace
} // namespace sidestreet
