/*
 * Drives a RoomHub in memory, without sockets or real time. The fixture is the hub's Outlet:
 * messages go in encoded through Say, and what the hub sends comes back through Send, is decoded
 * and is kept per peer in sent, where Heard picks out one type. The hub reads the length of each
 * peer's line from waiting, and its drops are only recorded. The clock moves only in Pass, so a
 * test that never calls it sees no reserve refill and no batch fall due.
 */
#include "platform/rooms/room_hub.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "platform/rooms/samples.h"
#include "support/mutation.h"

namespace sidestreet::platform::protocol {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Peer n is player n.
class RoomHubTest : public testing::Test, private Outlet {
protected:
    // The threshold outlives the fixture, so the destructor sets it back to kInfo for the tests
    // that follow.
    RoomHubTest() { Log::SetThreshold(Log::Level::kError); }
    ~RoomHubTest() override { Log::SetThreshold(Log::Level::kInfo); }

    PeerId Arrive(const std::string& version = "1.0") {
        hub.OnConnected(++last_peer);
        Say(last_peer, Hello{.game_version = version});
        return last_peer;
    }

    /// The first one in opens the room and its scene. Each gets a car.
    PeerId Enter(const std::string& room) {
        const PeerId peer = Arrive();
        // A later peer runs through the same messages: its CreateRoom is refused with kNameTaken
        // and its LoadScene is ignored because it is not the master. Tests that look at Refused
        // must reckon with that first refusal. Only game_mode is named for the lobby, so "hidden"
        // must not show up in a list.
        Say(peer, CreateRoom{room, {20, {{"game_mode", "free roam"}, {"hidden", "x"}}, {"game_mode"}}});
        Say(peer, JoinRoom{room});
        Say(peer, LoadScene{"open_city"});
        Say(peer, kSampleSpawn);
        return peer;
    }

    void Say(PeerId peer, const ToServer& message) { hub.OnMessage(peer, Encode(message)); }
    // Makes a single Advance however long the time is, so Pass(1s) is one late turn of the hub and
    // not many short ones.
    void Pass(std::chrono::milliseconds time) { hub.Advance(now += time); }

    // Returns copies in the order they were sent and consumes nothing, so at(0) is the oldest
    // since the last sent.clear() and back() the newest. Looking up a peer adds an empty entry to
    // sent, so a test that checks sent.empty() must not call this first.
    template <class Message>
    std::vector<Message> Heard(PeerId peer) {
        std::vector<Message> found;
        for (const ToClient& message : sent[peer]) {
            if (const auto* wanted = std::get_if<Message>(&message)) found.push_back(*wanted);
        }
        return found;
    }

    RoomHub hub{*this};
    std::map<PeerId, std::vector<ToClient>> sent;
    std::vector<PeerId> dropped;
    PeerId last_peer = 0;
    std::chrono::milliseconds now{};
    std::map<PeerId, size_t> waiting;          // datagrams
    std::map<PeerId, std::uint32_t> addresses; // each peer has one of its own unless it is given one here
    int lists_at_risk = 0;                     // room lists that the transport could have left unsent

private:
    void Send(PeerId peer, std::span<const std::uint8_t> message, Delivery delivery) override {
        // value() throws if the hub sends something a client could not decode, so every message
        // sent in these tests is checked for that too.
        sent[peer].push_back(DecodeToClient(message).value());
        if (std::holds_alternative<RoomList>(sent[peer].back()) && delivery != Delivery::kReliable) ++lists_at_risk;
    }
    size_t Waiting(PeerId peer) override { return waiting[peer]; }
    // Does not answer with OnDisconnected. The hub has to take the peer out of its room by itself.
    void Drop(PeerId peer) override { dropped.push_back(peer); }
    std::uint32_t Address(PeerId peer) override { return addresses.contains(peer) ? addresses[peer] : peer; }
};

TEST_F(RoomHubTest, TheLobbyListsItsOwnVersionsRoomsAndThenTheirChanges) {
    const PeerId host = Enter("alpha"), watcher = Arrive(), stranger = Arrive("2.0");
    Say(watcher, JoinLobby{});
    Say(stranger, JoinLobby{});
    Say(stranger, JoinRoom{"alpha"});
    const RoomList first = Heard<RoomList>(watcher).at(0);
    // The host and the watcher make 2. The stranger plays another version and is not counted.
    EXPECT_EQ(first.players_online, 2u);
    EXPECT_EQ(first.rooms.at(0).properties, (RoomProperties{{"game_mode", "free roam"}}));
    EXPECT_THAT(Heard<RoomList>(stranger).at(0).rooms, IsEmpty());
    EXPECT_EQ(Heard<Refused>(stranger).at(0).reason, Refusal::kNoSuchRoom);

    const PeerId guest = Enter("alpha");
    Pass(1s);
    EXPECT_EQ(Heard<RoomList>(watcher).back().rooms.at(0).player_count, 2);
    // The guest's own CreateRoom in Enter met the host's room.
    EXPECT_EQ(Heard<Refused>(guest).at(0).reason, Refusal::kNameTaken);

    hub.OnDisconnected(host);
    hub.OnDisconnected(guest);
    Pass(1s);
    // A room that has emptied is sent once more with its closed flag, which tells the client to
    // take it off its list.
    EXPECT_TRUE(Heard<RoomList>(watcher).back().rooms.at(0).closed);
    EXPECT_EQ(Heard<RoomList>(watcher).back().players_online, 1u);
}

TEST_F(RoomHubTest, ALobbyHearsOfEveryRoomAtThePaceItTakesThemIn) {
    std::vector<PeerId> hosts;
    for (int i = 0; i < 2000; ++i) hosts.push_back(Enter("room " + std::to_string(i)));
    const PeerId slow = Arrive(), quick = Arrive();
    waiting[slow] = 300; // the line to it is full
    Say(slow, JoinLobby{});
    Say(quick, JoinLobby{});
    Pass(1s);
    EXPECT_EQ(Heard<LobbyJoined>(slow).size(), 1u);
    EXPECT_THAT(Heard<RoomList>(slow), IsEmpty());

    // These changes come while the slow watcher has not had a single page. Its pages must still
    // add up to the same rooms as those of the quick one, which saw room 5 open and then close.
    hub.OnDisconnected(hosts[5]);
    Enter("late");
    Pass(1s);
    waiting[slow] = 0;
    Pass(1s);
    for (const PeerId watcher : {slow, quick}) {
        // Builds the list as a client would, applying the pages in order. One room of 2000 closed
        // and one opened, which leaves 2000; with a player in each and the two watchers, 2002 are
        // online.
        std::map<std::string, RoomInfo> shown;
        for (const RoomList& page : Heard<RoomList>(watcher)) {
            EXPECT_LE(page.rooms.size(), kMaxRoomsPerList);
            for (const RoomInfo& room : page.rooms) {
                if (room.closed) {
                    shown.erase(room.name);
                } else {
                    shown[room.name] = room;
                }
            }
        }
        EXPECT_EQ(shown.size(), 2000u);
        EXPECT_TRUE(shown.contains("late") && shown.contains("room 1999") && !shown.contains("room 5"));
        EXPECT_EQ(Heard<RoomList>(watcher).back().players_online, 2002u);
    }
    // Later lists carry only changes, so a lost page would leave a client wrong for good. Hence
    // each has to go out reliably.
    EXPECT_EQ(lists_at_risk, 0);
}

TEST_F(RoomHubTest, ALateJoinerGetsTheSceneAndTheCarsButNoOldCalls) {
    const PeerId host = Enter("alpha");
    // Takes the place of the car that Enter spawned, so the late joiner hears of the Mule alone.
    Say(host, Spawn{2, "Cars/Mule"});
    Say(host, Call{.view = {host, 2}, .name = "Wave"});
    const PeerId late = Enter("alpha");
    EXPECT_EQ(Heard<SceneChosen>(late).size(), 1u);
    ASSERT_EQ(Heard<Spawned>(late).size(), 1u); // one car to a player
    EXPECT_EQ(Heard<Spawned>(late)[0].spawn.template_name, "Cars/Mule");
    EXPECT_THAT(Heard<Called>(late), IsEmpty());
    EXPECT_THAT(Heard<PlayerEntered>(host), ElementsAre(Field(&PlayerEntered::player, late)));
}

TEST_F(RoomHubTest, OnlyTheMasterChoosesTheSceneAndTheEldestInherits) {
    const PeerId master = Arrive(), second = Arrive(), third = Arrive();
    Say(master, CreateRoom{"alpha"});
    Say(second, JoinRoom{"alpha"});
    Say(third, JoinRoom{"alpha"});
    // None of these three takes effect. The second player is not the master, "menu" is not a scene
    // that even the master can choose here, and a car cannot be spawned before a scene is chosen.
    Say(second, LoadScene{"open_city"});
    Say(master, LoadScene{"menu"});
    Say(second, kSampleSpawn);
    EXPECT_THAT(Heard<SceneChosen>(third), IsEmpty());
    EXPECT_THAT(Heard<Spawned>(third), IsEmpty());

    hub.OnDisconnected(master);
    EXPECT_EQ(Heard<PlayerLeft>(third).at(0).master, second);
    // The same message that was ignored above now counts, as the sender joined before the third
    // player and inherited the room.
    Say(second, LoadScene{"open_city"});
    EXPECT_EQ(Heard<SceneChosen>(third).size(), 1u);
}

TEST_F(RoomHubTest, TheLatestStatesGoOutInOneBatchToEachOfTheOthers) {
    const PeerId a = Enter("alpha"), b = Enter("alpha"), c = Enter("alpha");
    Pass(1ms);
    for (const PeerId peer : {a, b, c}) Say(peer, kSampleState);
    // Replaces the state sent just before with sent_at 500, so the batch holds one entry for this
    // player, with 999.
    Say(a, State{1, 999});
    // The clock is now at 34 ms, 33 ms after the states came in, and no batch is due yet. By 85 ms
    // exactly one has gone out: the later turn had no new states to send.
    Pass(33ms);
    EXPECT_THAT(Heard<States>(c), IsEmpty());
    Pass(1ms);
    Pass(50ms);
    ASSERT_EQ(Heard<States>(c).size(), 1u);
    EXPECT_THAT(Heard<States>(c)[0].states, ElementsAre(Field(&OwnedState::owner, a), Field(&OwnedState::owner, b)));
    EXPECT_EQ(Heard<States>(c)[0].states[0].state.sent_at, 999u);
}

TEST_F(RoomHubTest, CallsReachTheirAudienceAndRoomsNeverHearEachOther) {
    const PeerId a = Enter("alpha"), b = Enter("alpha"), c = Enter("alpha"), outsider = Enter("beta");
    // Drops what entering the rooms produced, so that the outsider's record can be checked for
    // being empty.
    sent.clear();
    Say(a, Call{Audience::kOthers, 0, {a, 1}, "others"});
    // A call on a view that belongs to kNobody is relayed as well, and kEverybody includes the
    // sender.
    Say(a, Call{Audience::kEverybody, 0, {kNobody, 1}, "all"});
    Say(a, Call{Audience::kOnePlayer, c, {a, 1}, "one"});
    Say(a, Call{Audience::kOnePlayer, outsider, {a, 1}, "leak"});
    Say(a, kSampleState);
    Pass(50ms);
    // Matches the whole list, so a call too many or in the wrong order fails too.
    const auto named = [](auto... names) { return ElementsAre(Field(&Called::name, names)...); };
    EXPECT_THAT(Heard<Called>(a), named("all"));
    EXPECT_THAT(Heard<Called>(b), named("others", "all"));
    EXPECT_THAT(Heard<Called>(c), named("others", "all", "one"));
    EXPECT_TRUE(sent[outsider].empty());
}

TEST_F(RoomHubTest, ForgedAndMisplacedMessagesChangeNothing) {
    const PeerId victim = Enter("alpha"), forger = Enter("alpha"), idler = Arrive();
    const PeerId mute = ++last_peer;
    hub.OnConnected(mute);
    sent.clear();

    // The forger owns only car 1 from Enter. So the first call names somebody else's car, and the
    // next messages name a car 2 that does not exist.
    Say(forger, Call{.view = {victim, 1}, .name = "Kill_RPC"});
    Say(forger, Call{.view = {forger, 2}, .name = "Kill_RPC"});
    Say(forger, State{2});
    Say(forger, Despawn{2});
    Say(forger, Spawn{2, "Mods/MOD_CAR"});
    // A second Hello and a second room are ignored once the peer is in a room.
    Say(forger, Hello{.game_version = "2.0"});
    Say(forger, CreateRoom{"second"});
    // The idler has said Hello but is in no room, while the mute peer has not even said Hello.
    for (const ToServer& message : {ToServer(kSampleSpawn), {kSampleState}, {Despawn{1}}, {Call{}}})
        Say(idler, message);
    Say(mute, JoinRoom{"alpha"});
    // Gives anything that was held for a later batch the time to come out before the check.
    Pass(1s);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RoomHubTest, GarbageAndFloodsCostOnlyTheSendersConnection) {
    Enter("alpha");
    const PeerId babbler = Enter("alpha"), chatterer = Enter("alpha"), shouter = Enter("alpha");
    const PeerId builder = Enter("alpha");
    hub.OnMessage(babbler, Bytes{1, 2, 3});
    for (int i = 0; i < 1000; ++i) Say(chatterer, Ping{});
    // With no time passing, the reserve that holds about 25 of these is not refilled, and 100
    // overrun it.
    for (int i = 0; i < 100; ++i) Say(shouter, Call{.argument = std::string(kMaxArgument, 'a')});
    for (int i = 0; i < 20; ++i) Say(builder, kSampleSpawn);
    // Each appears once, so what a peer sends after its expulsion does not drop it again.
    EXPECT_THAT(dropped, ElementsAre(babbler, chatterer, shouter, builder));
    EXPECT_EQ(Heard<PlayerLeft>(1).size(), 4u);
}

TEST_F(RoomHubTest, GreetingAStreamOfNewcomersIsNoFlood) {
    const PeerId host = Enter("alpha");
    for (int i = 0; i < 500; ++i) {
        const PeerId guest = Enter("alpha");
        // 500 of the largest greetings would empty the host's reserve some twenty times over, so
        // they cannot be charged to the host.
        Say(host, Call{Audience::kOnePlayer, guest, {host, 1}, "looks", std::string(kMaxArgument, 'a')});
        Say(host, Call{Audience::kOnePlayer, guest, {host, 1}, "name", "host"});
        hub.OnDisconnected(guest);
    }
    EXPECT_THAT(dropped, IsEmpty());
    EXPECT_EQ(Heard<Called>(2).size(), 2u); // the first are greeted in full
}

TEST_F(RoomHubTest, ComingAndGoingAddsNothingToWhatAMemberMaySend) {
    const PeerId shouter = Enter("alpha"), greeter = Enter("alpha"), listener = Enter("alpha");
    const std::string looks(kMaxArgument, 'a');
    // For 15 s a stranger comes and goes 75 times a second. Both members greet it, before it goes or after; the
    // shouter also sends its largest calls to the room, 37 a second.
    for (int step = 0; step < 15 * 75; ++step) {
        const PeerId stranger = Enter("alpha");
        const auto greet = [&](PeerId member) {
            Say(member, Call{Audience::kOnePlayer, stranger, {member, 1}, "Send_Car_Data_RPC", looks});
        };
        greet(shouter);
        // On even steps the greeter is in time, on odd steps its greeting goes to a player who has
        // already left. Neither may cost it its place.
        if (step % 2 == 0) greet(greeter);
        hub.OnDisconnected(stranger);
        if (step % 2 == 1) greet(greeter);
        Say(greeter, kSampleState);
        if (step % 2 == 0) Say(shouter, Call{Audience::kOthers, 0, {shouter, 1}, "Send_Car_Data_RPC", looks});
        Pass(13ms);
    }

    // A reserve of 1 MiB holds 25 of them, and it refills by 16 KiB a second: that is all the shouter sent the room
    // before it was expelled. Its greetings cost it nothing, as the strangers paid for them by entering, and each
    // stranger was greeted once.
    EXPECT_THAT(dropped, ElementsAre(shouter));
    size_t relayed = 0;
    for (const Called& call : Heard<Called>(listener)) relayed += call.sender == shouter ? call.argument.size() : 0;
    for (const auto& [peer, messages] : sent) {
        if (peer == listener || peer == greeter) continue;
        // The projection turns each call into one of two labels, kOnePlayer for those from the
        // shouter and kOthers for the rest, so this counts the shouter's calls to the stranger.
        EXPECT_LE(std::ranges::count(Heard<Called>(peer), Audience::kOnePlayer,
                                     [&](const Called& call) {
                                         return call.sender == shouter ? Audience::kOnePlayer : Audience::kOthers;
                                     }),
                  1);
    }
    // 25 calls at one every 26 ms take about 0.65 s, in which little more than 10 KiB is refilled.
    // So the sum lies near 25 calls, and the limits leave room on both sides.
    EXPECT_GE(relayed, 20 * kMaxArgument);
    EXPECT_LE(relayed, 27 * kMaxArgument);
    EXPECT_GE(std::ranges::count(Heard<Called>(listener), shouter, &Called::sender), 10);
    // The greeter kept its place and its stream to the end.
    EXPECT_GE(Heard<States>(listener).size(), 400u);
    EXPECT_EQ(Heard<States>(listener).back().states.at(0).owner, greeter);
}

TEST_F(RoomHubTest, ALineBusyWithAFloodHoldsBackOnlyTheFloodersCalls) {
    const PeerId alice = Enter("alpha"), kestrel = Enter("alpha"), flooder = Enter("alpha");
    Pass(1ms);
    sent.clear();
    // The flooder's largest calls have filled the line to Alice, and it sends more of them while she takes them in.
    waiting[alice] = 2000;
    // 24 calls stay just within the reserve. The flooder is not expelled, and only the queueing
    // for Alice is put to the test.
    for (int i = 0; i < 24; ++i)
        Say(flooder, Call{Audience::kOthers, 0, {flooder, 1}, "flood", std::string(kMaxArgument, 'f')});
    Say(kestrel, Call{Audience::kOthers, 0, {kestrel, 1}, "RPCSendMessage", "Kestrel: hello"});
    Say(kestrel, kSampleState);
    Pass(50ms);
    ASSERT_FALSE(Heard<States>(alice).empty()) << "a state waited behind the flood";
    EXPECT_EQ(Heard<States>(alice).back().states.at(0).owner, kestrel);

    waiting[alice] = 0;
    Pass(50ms);
    const std::vector<Called> heard = Heard<Called>(alice);
    const auto said = std::ranges::find(heard, kestrel, &Called::sender);
    ASSERT_NE(said, heard.end()) << "Kestrel's line was dropped for the flood";
    EXPECT_LE(said - heard.begin(), 1) << "Kestrel's line waited behind the whole flood";
    // What waited for Alice of the flood was bounded, and the rest of it went nowhere.
    EXPECT_LE(std::ranges::count(heard, flooder, &Called::sender), 4);
    // Kestrel's line was free, so the limit on what waits applies to each receiver and not to the
    // sender.
    EXPECT_EQ(std::ranges::count(Heard<Called>(kestrel), flooder, &Called::sender), 24);
}

TEST_F(RoomHubTest, SurvivesAHundredThousandMutatedMessages) {
    const PeerId host = Enter("Zoë"), guest = Enter("Zoë");
    const std::vector<ToServer> samples = SampleRequests();
    Rng rng(9);
    for (int i = 0; i < 100'000; ++i) {
        // The upper bound is exclusive, as in the index into samples below, so the peers are 10 to
        // 17 and never the host 1 or the guest 2.
        const auto peer = static_cast<PeerId>(rng.Range(10, 18));
        // After the first hundred rounds a peer connects again only once it has been dropped.
        // std::erase finds that out and forgets the drop in one step.
        if (i < 100 || std::erase(dropped, peer) > 0) {
            hub.OnConnected(peer);
            for (int done = 0, stage = rng.Range(0, 7); done < stage; ++done) {
                // The samples are in the order of a session, so stopping after 0 to 6 of them
                // leaves peers in different states. Even peers try to open a room of their own,
                // odd ones skip that and go on to the room of the host.
                if (done != 2 || peer % 2 == 0) Say(peer, done == 2 ? CreateRoom{"own"} : samples[done]);
            }
        }
        hub.OnMessage(peer, Mutated(Encode(samples[rng.Range(0, static_cast<int>(samples.size()))]), rng));
        Pass(1ms);
        sent.clear();
    }
    // Both must still be in the room, and the host must still have its car 1, for this call to
    // arrive.
    Say(host, Call{.view = {host, 1}, .name = "still here"});
    EXPECT_EQ(Heard<Called>(guest).size(), 1u);
}

} // namespace
} // namespace sidestreet::platform::protocol
