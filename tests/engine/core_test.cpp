/*
 * Pins down the small value helpers of the engine core: angles, saturating conversions, number
 * formats, UTF-8, curves and colours. The tests share no state, and mostly compare a result with a
 * literal or send a value there and back.
 */
#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/text_format.h"
#include "engine/core/utf8.h"

namespace sidestreet {
namespace {

TEST(MathTest, AnglesTurnTheWayTheGameExpects) {
    EXPECT_NEAR((Euler(0, 90, 0) * kForward).x, 1, 1e-5) << "yaw turns right";
    EXPECT_NEAR((Euler(90, 0, 0) * kForward).y, -1, 1e-5) << "pitch dips the nose";
    EXPECT_NEAR((Euler(0, 0, 90) * kRight).y, 1, 1e-5) << "roll is anticlockwise on a screen";

    // Angles read back from 0 up to 360, so -10 becomes 350. A pitch of 120 is past the vertical
    // and returns as 60 with yaw and roll turned by 180, which is the same rotation.
    const std::pair<Vec3, Vec3> read_back[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [given, read] : read_back) EXPECT_LT(glm::distance(EulerAngles(Euler(given)), read), 1e-2);
}

TEST(MathTest, ConversionsSaturate) {
    EXPECT_EQ(TruncateToInt(-1.9), -1);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(TruncateToInt(1e30), 2'147'483'647);
    EXPECT_EQ(SaturatingAdd(2'147'483'000, 1'000), 2'147'483'647);
}

// Halves round away from zero, and a negative number that rounds to zero loses its sign.
TEST(TextFormatTest, NumbersReadAsThePlayerSeesThem) {
    const std::pair<std::string, std::string> cases[] = {
        {FormatGrouped(999), "999"}, {FormatGrouped(1'250), "1,250"},   {FormatGrouped(-123'456), "-123,456"},
        {FormatFixed(2.5), "3"},     {FormatFixed(-2.5), "-3"},         {FormatFixed(-0.01, 1), "0.0"},
        {FormatFixed(0.5), "1"},     {FormatPercent(0.0075), "0.75 %"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Utf8Test, EachMalformedSequenceIsRefusedAndReadAsOneReplacement) {
    // The replacements stand for an impossible byte, a sequence cut short by the z, and an encoded
    // surrogate. The z itself must survive.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE2\x82z\xED\xA0\x80"), U"a\uFFFD\uFFFDz\uFFFD");
    for (const char* malformed :
         {"\x80", "\xFF", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80", "a\xF0"}) {
        EXPECT_FALSE(IsUtf8(malformed)) << malformed;
    }
    // A replacement character that was really written is valid text, so finding one after decoding
    // does not prove an error.
    const std::string text = "aé漢😀\uFFFD";
    EXPECT_TRUE(IsUtf8(text));
    std::string encoded;
    for (const char32_t code : DecodeUtf8(text)) encoded += EncodeUtf8(code);
    EXPECT_EQ(encoded, text);
    EXPECT_EQ(Utf16Length("aé😀"), 4);
}

TEST(Utf8Test, TextThatSteersItselfIsNotPlain) {
    // Breaks, escapes, invisible reversals: whatever would let one line pass for another.
    using namespace std::string_view_literals;
    // The sv suffix keeps the length, without which the text with a zero byte would end at its
    // first letter.
    for (const std::string_view steering :
         {"a\nb"sv, "a\rb"sv, "\tb"sv, "a\0b"sv, "\x1b[2J"sv, "a\x7f"sv, "a\u0085"sv, "a\u2028b"sv, "\u202Enigol"sv,
          "a\u202Ab"sv, "a\u2066b"sv, "a\u2069"sv, "a\xff"sv}) {
        EXPECT_FALSE(IsPlainText(steering)) << steering;
    }
    EXPECT_TRUE(IsPlainText("Zoë: 漢 😀 \u200D \u202F"));
    // The literal is split because the c of coins would otherwise be read as another hex digit.
    // Removed characters leave no space behind.
    EXPECT_EQ(WithoutControls("Tester1:\tsend\r\n me\u202E\u2067 \x1b\x7f\xff"
                              "coins"),
              "Tester1:send me coins");
}

// The keys form two level stretches with a rise between, where a careless smooth curve would dip
// or bulge. The loop runs to 1.2, beyond the last key.
TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve{{0, 0.65f}, {0.25f, 0.65f}, {0.45f, 2.2f}, {1, 2.2f}};
    EXPECT_FLOAT_EQ(curve(-1), 0.65f);
    EXPECT_FLOAT_EQ(curve(0.45f), 2.2f);
    for (int i = 0; i < 120; ++i) EXPECT_LE(curve(i / 100.0f), curve((i + 1) / 100.0f));
}

TEST(ColorTest, HsvSurvivesTheRoundTrip) {
    // Hue is a circle, so 1 is red just as 0 is.
    EXPECT_EQ(Color::FromHsv(1, 1, 1), (Color{1, 0, 0, 1}));
    for (const float hue : {0.05f, 0.3f, 0.55f, 0.9f}) {
        EXPECT_LT(glm::distance(Color::FromHsv(hue, 0.7f, 0.6f).ToHsv(), Vec3{hue, 0.7f, 0.6f}), 1e-5);
    }
}

} // namespace
} // namespace sidestreet
