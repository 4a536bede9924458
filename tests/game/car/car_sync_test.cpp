/*
 * Tests how a car's looks and motion travel between players: first the JSON record alone, then a
 * running game that shares a room with a scripted guest. The guest spawns a car, which the game
 * shows as Copy(), and the tests change it by remote calls through Call or by motion states fed
 * directly through Stream. OwnCar() is the game's own car, whose outgoing calls the guest
 * receives. Calls are handled later than they are sent, so tests wait for a sign that the game has
 * dealt with them before they check.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/car/combat/body_damage.h"
#include "game/car/online/car_data_json.h"
#include "game/car/wheel.h"
#include "game/common/tags.h"
#include "game/drive/chat_voices.h"
#include "game/garage/livery/vinyl_slots.h"
#include "platform/rooms/rooms.h"
#include "support/mutation.h"
#include "support/online_test.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;

// Fields left out stay zero. The scale of 0.1 has no exact binary form, so it also shows whether
// floats are written in their short form.
Car::car_data SampleLooks() {
    return {.body_color = {1, 0.5f, 0},
            .body_parts = {{"Spoiler", 2}},
            .wheels_data = {.front_camber = 0.25f, .wheels_index = 3},
            .vinyls = {{.v_index = 4, .v_category = 2, .v_pos = {0.25f, 0.5f}, .v_scale = 0.1f, .v_mirrored = 1}}};
}

TEST(CarDataJson, KeepsItsWireForm) {
    const std::string text =
        R"({"body_color":{"r":1.0,"g":0.5,"b":0.0},"chameleon_color":{"r":0.0,"g":0.0,"b":0.0},)"
        R"("neon_color":{"r":0.0,"g":0.0,"b":0.0},"body_parts":[{"part_name":"Spoiler","index":2}],)"
        R"("wheels_data":{"wheels_color":{"r":0.0,"g":0.0,"b":0.0},"front_camber":0.25,"front_spacer":0.0,)"
        R"("front_height":0.0,"front_radius":0.0,"rear_camber":0.0,"rear_spacer":0.0,"rear_height":0.0,)"
        R"("rear_radius":0.0,"wheels_index":3},"vinyls":[{"v_index":4,"v_category":2,"v_pos":{"x":0.25,"y":0.5},)"
        R"("v_scale":0.1,"v_rot":0.0,"v_mirrored":1,"v_color":{"r":0.0,"g":0.0,"b":0.0}}]})";
    // Text is compared, not values, so the order of the keys and the form of the numbers are fixed
    // as well.
    EXPECT_EQ(ToJson(SampleLooks()), text);
    EXPECT_EQ(ToJson(CarDataFromJson(text).value()), text);
}

TEST(CarDataJson, AFullyCoveredCarFitsOneCall) {
    constexpr float kLong = -1.2345678e-5f;
    Car::car_data looks = SampleLooks();
    // A hundred vinyls are the most that a record may hold, and the numbers are chosen to take
    // many characters each.
    looks.vinyls.assign(100, {15, 5, Vec2{kLong}, kLong, kLong, 1, {kLong, kLong, kLong}});
    EXPECT_LT(ToJson(looks).size(), kMaxArgument);
    EXPECT_TRUE(CarDataFromJson(ToJson(looks)));
}

TEST(CarDataJson, SurvivesAHundredThousandMutatedRecords) {
    const std::string text = ToJson(SampleLooks());
    // The fixed seed makes each run try the same records.
    Rng rng(3);
    int accepted = 0;
    for (int i = 0; i < 100'000; ++i) {
        const auto data = CarDataFromJson(Mutated(text, rng));
        // A record is either refused or, once read and written again, accepted again; nothing may
        // be let in that others would then refuse.
        ASSERT_TRUE(!data || CarDataFromJson(ToJson(*data)));
        accepted += data.has_value();
    }
    // Without this a reader that refuses everything would pass.
    EXPECT_GT(accepted, 0);
    // Nesting this deep must be refused without using up the stack.
    const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
    EXPECT_FALSE(CarDataFromJson(R"({"a":)" + deep + R"(,"b":1,"c":2})"));
}

/// The game is in a room with one guest, whose car stands 6 m to the side.
class CarSyncTest : public OnlineTest {
protected:
    // The order matters: the guest can only join an open room, and the copy must exist before
    // calls can address it. The name comes last and is what Call looks for in front of its chat
    // marker, so this first call delivers the name that its own wait relies on.
    void SetUp() override {
        OpenRoom();
        guest = Guest();
        beside = OwnCar().node().position() + Vec3{6, 0, 0};
        guest->Send(Spawn{1, "Cars/Pip", {beside.x, beside.y, beside.z}});
        ASSERT_TRUE(Await(Copy));
        Call("Send_Player_Name_RPC", "Marlowe");
    }

    /// Returns once the game has dealt with it: the guest's chat line after it tells when. The chat shows a player's
    /// lines only so often, so the guest first lets enough time go by.
    void Call(std::string name, std::string argument = {}) {
        game->Run(ChatVoices::kSecondsPerLine);
        // The number makes each marker unique, so an earlier chat line cannot end the wait.
        const std::string marker = "Marlowe: marker " + std::to_string(++markers);
        guest->Send(platform::protocol::Call{Audience::kOthers, 0, {guest->id, 1}, name, argument});
        guest->Send(platform::protocol::Call{Audience::kOthers, 0, {0, 1}, "RPCSendMessage", marker});
        ASSERT_TRUE(Await([&] { return game->Text("chatLog").ends_with(marker + "\n"); }));
    }

    // The state is a position, a rotation of four numbers, here unturned, the steering, two more
    // numbers and the engine's pitch. It skips the network and is given no lag.
    static void Stream(Vec3 at, float steer = 0, float pitch = 0) {
        Copy()->sync.ReadState(std::array<float, 11>{at.x, at.y, at.z, 0, 0, 0, 1, steer, 100, 200, pitch}, 0);
    }

    static Color Paint() { return Copy()->livery.livery_canvas->node().At("color").Require<ui::Image>().color; }

    std::unique_ptr<RoomPeer> guest;
    Vec3 beside;
    int markers = 0;
};

TEST_F(CarSyncTest, ACopyEasesOrJumpsToItsOwnerAndShowsDetailOnlyNearby) {
    Car& copy = *Copy();
    EXPECT_TRUE(copy.rig.carRigidBody->kinematic());
    // One update takes the copy from 0 to 1 of the 10 m, a tenth of the way, while the steering is
    // taken over at once.
    Stream(beside + Vec3{0, 0, 10}, 12, 0.8f);
    copy.sync.Online();
    EXPECT_NEAR(copy.node().position().z - beside.z, 1, 0.001f);
    EXPECT_EQ(copy.rig.FR->steer_angle, 12);

    // The copy now stands about 11.7 m from the own car and shows its full model; the volume
    // settles at half the pitch of 0.8.
    game->Run(2);
    EXPECT_TRUE(copy.rig.Model->active() && !copy.rig.LOD->active());
    EXPECT_TRUE(copy.engine.RevEngineSound->playing());
    EXPECT_NEAR(copy.engine.RevEngineSound->volume, 0.4f, 0.001f);

    // The goal is now 20 m from the copy, which is too far to ease, so it jumps there exactly. At
    // about 30.6 m from the own car it shows the simple model.
    const Vec3 far = beside + Vec3{0, 0, 30};
    Stream(far);
    copy.sync.Online();
    EXPECT_EQ(copy.node().position(), far);
    EXPECT_TRUE(!copy.rig.Model->active() && copy.rig.LOD->active());

    // Each of these is dropped as a whole: two carry a usable position beside a wild steering or
    // pitch, and the last is too short. The goal therefore stays where it was.
    Stream({1e30f, 0, 0});
    Stream(beside, 1e30f);
    Stream(beside, 0, 1e30f);
    copy.sync.ReadState(std::array<float, 3>{}, 0);
    EXPECT_EQ(copy.sync.networkPosition, far);
}

TEST_F(CarSyncTest, ALongLagDoesNotMakeACopySwing) {
    const Vec3 goal = beside + Vec3{0, 0, 5};
    for (int tick = 0; tick < 150; ++tick) {
        // The owner stands still, but each state is said to be half a second old. Over 150 ticks
        // of 0.05 s the copy must come to rest at the goal and not be carried past it again and
        // again.
        Copy()->sync.ReadState(std::array<float, 11>{goal.x, goal.y, goal.z, 0, 0, 0, 1}, 0.5f);
        game->Run(0.05);
    }
    EXPECT_LT(glm::distance(Copy()->node().position(), goal), 0.05f);
}

TEST_F(CarSyncTest, ARepeatedRecordReplacesTheLastABadOneChangesNothingAndAStaleElementOnlyItself) {
    const std::string good = ToJson(SampleLooks());
    Call("Send_Car_Data_RPC", good);
    Call("Send_Player_Name_RPC", "Marlowe");
    // Counted with one record already applied, so that parts left over from it would show after
    // the second.
    const int nodes = World::Current().CountNodes();
    // A weak pointer does not keep the texture alive, so it can tell whether the old one was
    // released.
    const std::weak_ptr<RenderTexture> first_texture = Copy()->livery.render_texture;
    Call("Send_Car_Data_RPC", good);
    EXPECT_EQ(Copy()->livery.VinylContainer().child_count(), 1);
    EXPECT_LT(World::Current().CountNodes(), nodes + 5);
    EXPECT_TRUE(first_texture.expired());

    const nlohmann::json vinyl = nlohmann::json::parse(good)["vinyls"][0];
    // One fault for each record: an index or number out of range, a fraction for a whole number,
    // one vinyl over the limit of 100, too many parts, and a missing colour.
    const std::pair<const char*, nlohmann::json> faults[] = {
        {"/wheels_data/wheels_index", 12},
        {"/wheels_data/front_camber", 1e30},
        {"/vinyls/0/v_index", 1.5},
        {"/vinyls", std::vector(101, vinyl)},
        {"/body_parts", std::vector(6, nlohmann::json{{"part_name", ""}, {"index", 0}})},
        {"/neon_color", nullptr},
    };
    for (const auto& [field, value] : faults) {
        nlohmann::json bad = nlohmann::json::parse(good);
        // The blue serves as a tell-tale: it differs from the good record, so it stays 0 only if
        // the faulty record was refused as a whole.
        bad["body_color"]["b"] = 1;
        bad[nlohmann::json::json_pointer(field)] = value;
        Call("Send_Car_Data_RPC", bad.dump());
        EXPECT_EQ(Paint().b, 0) << field;
    }

    // A part or a vinyl that this car has not got costs only itself.
    const auto& spoiler = **std::ranges::find(Copy()->looks.customize_parts, "Spoiler", &Node::name);
    const auto changed = [&](const char* field, int value) {
        nlohmann::json copy = vinyl;
        copy[field] = value;
        return copy;
    };
    const std::pair<const char*, nlohmann::json> stale[] = {
        {"body_parts", {{"part_name", "Hood"}, {"index", 4}}},
        {"body_parts", {{"part_name", "Wings"}, {"index", 0}}},
        {"vinyls", changed("v_index", 9999)},
        {"vinyls", changed("v_category", 1)},
    };
    for (const auto& [list, element] : stale) {
        nlohmann::json bad = nlohmann::json::parse(good);
        bad["body_color"]["b"] = 1;
        // The good record has index 2, so index 1 being shown proves that the valid entries beside
        // the stale one were applied.
        bad["body_parts"][0]["index"] = 1;
        bad[list].push_back(element);
        Call("Send_Car_Data_RPC", bad.dump());
        EXPECT_EQ(Paint().b, 1) << element;
        EXPECT_TRUE(spoiler.child(1).active_self() && !spoiler.child(2).active_self()) << element;
        EXPECT_EQ(Copy()->livery.VinylContainer().child_count(), 1) << element;
    }

    // Neither a record without its opening brace nor a name that is not UTF-8 may change anything,
    // so the values from before are still there.
    Call("Send_Car_Data_RPC", good.substr(1));
    Call("Send_Player_Name_RPC", "\xff\xfe");
    EXPECT_EQ(Paint().g, 0.5f);
    EXPECT_EQ(Copy()->rig.Corners()[0].wheel.camber, 0.25f);
    EXPECT_EQ(Copy()->player_name, "Marlowe");
}

/// The numbers of a car's looks as they are to be seen: paint, glow, rims, fitment and vinyls.
std::vector<float> Shown(Car& car) {
    // The numbers are gathered in a fixed order, so the lists of two cars of the same model can be
    // compared element by element.
    std::vector<float> shown;
    const auto add = [&](Color color) { shown.insert(shown.end(), {color.r, color.g, color.b, color.a}); };
    add(car.livery.livery_canvas->node().At("color").Require<ui::Image>().color);
    for (const Handle<MeshRenderer>& mesh : car.livery.body_meshes) {
        mesh->ForMaterialsNamed("Body", [&](const Material& paint) { add(paint.chameleon); });
        mesh->ForMaterialsNamed("Neon", [&](const Material& neon) { add(neon.neon); });
    }
    for (const CarRig::Corner& corner : car.rig.Corners()) {
        const Node& node = corner.wheel.node();
        const Vec3 scale = node.local_scale(), place = node.local_position();
        // Place and scale are read from the wheel's node after the set-up, so the list holds the
        // fitment that came out and not the saved numbers.
        shown.insert(shown.end(), {scale.x, scale.y, scale.z, place.x, place.y, place.z, node.local_euler().z,
                                   corner.collider.settings.suspension_distance});
        corner.visual.At("WHEEL/Rims")
            .child(0)
            .Require<MeshRenderer>()
            .ForMaterialsNamed("Rim", [&](const Material& rim) { add(rim.color); });
    }
    for (const Node* vinyl : car.livery.VinylContainer().Children()) {
        const Vec2 place = ui::AnchoredPosition(*vinyl);
        shown.insert(shown.end(), {place.x, place.y, vinyl->local_scale().x, ui::Rotation(*vinyl)});
        add(vinyl->Require<ui::Image>().color);
    }
    return shown;
}

TEST_F(CarSyncTest, ADamagedNumberInTheSaveReachesOthersAsTheOwnerShowsIt) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    for (const float damaged : {std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity, 1e30f}) {
        Car& own = OwnCar();
        const CarKeys keys = own.keys();
        for (const std::string& key : {keys.BodyColor(), keys.BodyColorChameleon(), keys.NeonColor(),
                                       keys.WheelColor(CarKeys::kFront), keys.WheelColor(CarKeys::kRear)}) {
            // Only the middle number is damaged, so the sound ones around it must come through
            // too.
            SaveBridge::SetVector3OP(key, {0.5f, damaged, 0.25f});
        }
        for (const std::string_view axle : {CarKeys::kFront, CarKeys::kRear}) {
            for (const std::string& key : {keys.Radius(axle), keys.Camber(axle), keys.Spacer(axle), keys.Height(axle)})
                SaveBridge::SetFloatOP(key, damaged);
        }
        VinylSlots(keys).Store(0, {.index = 1,
                                   .category = "logos",
                                   .position = {0.5f, damaged},
                                   .scale = damaged,
                                   .rotation = damaged,
                                   .color = {damaged, 1, 0}});
        // The set-up reads the damaged save and fills looks.carData, the record that is compared
        // with what the guest receives.
        own.SetUpCar();
        // The set-up sends the looks to those in the room; they must be through before the newcomer comes, which is
        // then greeted with the looks alone.
        const std::string shown = ToJson(*own.looks.carData);
        // Calls from before are skipped until this very record arrives. If none comes, the
        // assertion ends the test instead of looping on.
        for (std::optional<Called> sent; !sent || sent->argument != shown;) ASSERT_TRUE(sent = Receive<Called>(*guest));
        // The name follows the looks and is taken here, so that it is not left over for the next
        // round.
        ASSERT_EQ(Receive<Called>(*guest).value_or(Called{}).name, "Send_Player_Name_RPC");

        // The newcomer lives for one round, so each damaged value is greeted afresh.
        const auto newcomer = Guest();
        const Called looks = Receive<Called>(*newcomer).value_or(Called{});
        EXPECT_EQ(looks.name, "Send_Car_Data_RPC") << damaged;
        ASSERT_TRUE(CarDataFromJson(looks.argument)) << damaged << ": " << looks.argument;
        // The guest's car is given the owner's record, which puts both results side by side in one
        // game.
        Call("Send_Car_Data_RPC", looks.argument);
        EXPECT_EQ(Copy()->livery.VinylContainer().child_count(), 1) << damaged;
        // NaN is not equal to itself, so a NaN left in either car would also fail this.
        EXPECT_EQ(Shown(*Copy()), Shown(own)) << damaged;
    }
}

TEST_F(CarSyncTest, ANewcomerGetsTheLooksThenTheNameEvenFromPhotoMode) {
    Tap({"ActivatePhotoMode:true"});
    // Makes sure that photo mode really has taken the car out of the player's hands before anyone
    // enters.
    ASSERT_FALSE(OwnCar().Driveble);
    bool greeted = false;
    // Declared after the flag, so the listener is gone before the flag that it writes to.
    Tracked listener;
    platform::Rooms::Events().player_entered.Add(listener, [&](auto) { greeted = true; });
    const auto newcomer = Guest();
    // The calls are read only after the game has seen the newcomer enter.
    ASSERT_TRUE(Await([&] { return greeted; }));

    const Called looks = newcomer->Await<Called>();
    EXPECT_EQ(looks.name, "Send_Car_Data_RPC");
    EXPECT_EQ(looks.argument, ToJson(*OwnCar().looks.carData));
    EXPECT_EQ(newcomer->Await<Called>().argument, "Kestrel");
}

TEST_F(CarSyncTest, ACopyKeepsItsHingedPartsThroughJumpsAndItsWreck) {
    std::vector<std::pair<const Node*, Vec3>> parts;
    Copy()->node().Walk([&](Node& node) {
        // The place within the parent is stored, which must not change however far the whole car
        // moves.
        if (node.Get<Mesh_Info>()) parts.emplace_back(&node, node.local_position());
    });
    ASSERT_FALSE(parts.empty());
    // The steps of 48 m and 60 m are far enough to make the copy jump, there and back.
    for (const float ahead : {12.0f, 60.0f, 0.0f}) {
        Stream(beside + Vec3{0, 0, ahead}, 0, 0.5f);
        game->Run(0.5);
    }
    Call("Kill_RPC");
    game->Run(1);
    // A part may neither leave the car's tree nor shift by more than a millimetre from its place.
    for (const auto& [part, place] : parts) {
        EXPECT_TRUE(part->IsWithin(Copy()->node()));
        EXPECT_LT(glm::distance(part->local_position(), place), 0.001f);
    }
}

TEST_F(CarSyncTest, OnlyAnOwnerKillsItsCar) {
    // The announcement of the game's own car gives the guest the owner and number it needs to
    // address that car.
    const Spawned own = guest->Await<Spawned>();
    // The guest does not own this car, so the call must have no effect. The next call goes to its
    // own car and, by waiting for its marker, makes sure that both were dealt with.
    guest->Send(platform::protocol::Call{Audience::kOthers, 0, {own.owner, own.spawn.number}, "Kill_RPC"});
    Call("Kill_RPC");
    EXPECT_TRUE(Copy()->combat.dead);
    EXPECT_TRUE(Copy()->combat.dead_fx->active());
    EXPECT_FALSE(OwnCar().combat.dead);

    // The other direction: running out of health makes the owner send the call. Calls that come
    // before it are skipped.
    OwnCar().combat.health = 0;
    game->Run(0.1);
    while (guest->Await<Called>().name != "Kill_RPC") {
    }
}

TEST_F(CarSyncTest, LosingTheServerRemovesTheCopiesAndTheDriveGoesOn) {
    // Ends the connection from the server's side while the game goes on running.
    server.reset();
    EXPECT_TRUE(Await([] { return !Copy(); }));
    // The own car must still answer the keyboard, and the chat's input field is no longer offered.
    game->SetKey(Key::kW, true);
    game->Run(1.5);
    EXPECT_GT(OwnCar().Speed, 10);
    EXPECT_FALSE(game->Reachable("inputField"));
}

} // namespace
} // namespace sidestreet
