/*
 * Checks that saved values survive a restart bit for bit where their kind allows it, and that a
 * missing or mismatched key gives the caller's default. Values are written through SaveBridge, the
 * game is restarted, and they are read back.
 */
#include "game/services/save_bridge.h"

#include <bit>

#include "support/game_test.h"
#include "support/log_capture.h"

namespace sidestreet {
namespace {

using SaveBridgeTest = GameTest;

TEST_F(SaveBridgeTest, EveryKindComesBackExactlyAfterARestart) {
    // The length is needed because of the zero inside: without it the string would end after 7
    // bytes. It serves as key and value, so quotes and SQL words must be stored as plain data in
    // both.
    const std::string text("naïve \0 '; DROP TABLE preferences; --", 38);
    const std::vector<std::uint8_t> bytes{0, 255, 7};
    const Quat rotation(0.1f, 0.2f, 0.3f, 0.4f);
    SaveBridge::SetIntOP("int", INT32_MIN);
    SaveBridge::SetLongOP("long", INT64_MAX - 1);
    SaveBridge::SetFloatOP("float", -0.0f);
    SaveBridge::SetBoolOP("bool", false);
    SaveBridge::SetStringOP(text, text);
    SaveBridge::SetStringOP("empty", "");
    SaveBridge::SetVector2OP("vector2", {1e-40f, 0.1f});
    SaveBridge::SetVector3OP("vector3", {1, 1 / 3.0f, 3e38f});
    SaveBridge::SetQuaternionOP("rotation", rotation);
    SaveBridge::SetColorOP("color", {0.5f, 1.2f, -0.1f, 1});
    SaveBridge::SetByteArrayOP("bytes", bytes);
    SaveBridge::SetIntOP("deleted", 1);
    Restart();
    // The key was already stored by the first restart; the second one shows that the deletion is
    // stored as well.
    SaveBridge::DeleteKeyOP("deleted");
    Restart();

    EXPECT_EQ(SaveBridge::GetIntOP("int", 0), INT32_MIN);
    EXPECT_EQ(SaveBridge::GetLongOP("long", 0), INT64_MAX - 1);
    // Compares the bits, since -0.0f == 0.0f would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SaveBridge::GetFloatOP("float", 1)), 0x80000000);
    EXPECT_FALSE(SaveBridge::GetBoolOP("bool", true));
    EXPECT_EQ(SaveBridge::GetStringOP(text, ""), text);
    EXPECT_EQ(SaveBridge::GetStringOP("empty", "default"), "");
    EXPECT_EQ(SaveBridge::GetVector2OP("vector2"), Vec2(1e-40f, 0.1f));
    EXPECT_EQ(SaveBridge::GetVector3OP("vector3", {}), Vec3(1, 1 / 3.0f, 3e38f));
    EXPECT_EQ(SaveBridge::GetQuaternionOP("rotation", {}), rotation);
    // Colours are kept as bytes: 0.5 * 255 = 127.5 becomes 128, and values outside 0 to 1 are cut
    // to that range.
    EXPECT_EQ(SaveBridge::GetColorOP("color", {}), (Color{128 / 255.0f, 1, 0, 1}));
    EXPECT_EQ(SaveBridge::GetByteArrayOP("bytes"), bytes);
    EXPECT_FALSE(SaveBridge::HasKeyOP("deleted"));
}

TEST_F(SaveBridgeTest, AnAbsentKeyOrAnotherKindGivesTheDefault) {
    EXPECT_EQ(SaveBridge::GetIntOP("key", 7), 7);
    EXPECT_FALSE(SaveBridge::HasKeyOP("key"));

    SaveBridge::SetIntOP("key", 1);
    EXPECT_EQ(SaveBridge::GetFloatOP("key", 2), 2);
    EXPECT_EQ(SaveBridge::GetStringOP("key", "none"), "none");
    EXPECT_TRUE(SaveBridge::GetByteArrayOP("key").empty());
    // Even a default passes through the byte form, and halves go to the even number: 25.5 becomes
    // 26, but 76.5 becomes 76.
    EXPECT_EQ(SaveBridge::GetColorOP("key", {0.1f, 0.3f, 0, 1}), (Color{26 / 255.0f, 76 / 255.0f, 0, 1}));
}

TEST_F(SaveBridgeTest, IsInitialisedOnceByTheFirstScene) {
    const LogCapture log;
    game->Run(3);
    // The first scene has initialised it by now, so this call only logs the error.
    SaveBridge::Initialise();
    EXPECT_EQ(log.Count("SaveBridge Initialized"), 1);
    EXPECT_THAT(log.errors, testing::ElementsAre("Tried to initialise SaveManager when it was already initialised."));
}

} // namespace
} // namespace sidestreet
