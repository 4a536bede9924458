/*
 * Checks the text form of a DrawRecipe in both directions: a recorded line must parse into the
 * expected fields and be written back character for character, and malformed lines must yield an
 * empty optional.
 */
#include "engine/render/gl/draw_recipe.h"

#include <gtest/gtest.h>

namespace sidestreet::gl {
namespace {

// As a renderer writes it: a lit, textured draw from memory, with four inputs and three samplers.
constexpr std::string_view kRecorded =
    "surface;LIT TEXTURED ;0 4 1 0 1 0 1 0 32774 32774 1 515 1 1 1029 2304 0 0 15 0 36 1 4 0 3 5126 0 0 1 3 5126 0 12 "
    "2 2 5126 0 24 3 4 5121 1 32 3 0 64 64 7 9985 9729 10497 10497 0 6 1 2 2 1 9729 9729 33071 33071 0 0 2 384 384 1 "
    "9729 9729 33071 33071 0 0";

TEST(DrawRecipe, ReadsBackWhatItWrites) {
    const std::optional<DrawRecipe> recipe = DrawRecipe::FromText(kRecorded);
    // ASSERT, not EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->program, "surface");
    EXPECT_EQ(recipe->defines, "LIT TEXTURED ");
    EXPECT_EQ(recipe->samples, 4);
    EXPECT_EQ(recipe->feed, DrawRecipe::Feed::kMemory);
    ASSERT_EQ(recipe->inputs.size(), 4u);
    EXPECT_EQ(recipe->inputs[3].offset, 32);
    ASSERT_EQ(recipe->samplers.size(), 3u);
    EXPECT_EQ(recipe->samplers[2].width, 384);
    EXPECT_EQ(recipe->ToText(), kRecorded);
}

TEST(DrawRecipe, RefusesWhatIsNotOne) {
    // Copied into a string, since the cases below append to it. Cutting two characters drops the
    // last number, while the appended number and letter check that nothing may follow a complete
    // recipe.
    const std::string whole(kRecorded);
    for (const std::string& line :
         {std::string(), std::string("surface"), std::string("surface;LIT ;"), whole.substr(0, whole.size() - 2),
          whole + " 7", whole + "x",
          std::string("post;;0 0 0 0 1 0 1 0 32774 32774 0 513 1 0 1029 2305 0 0 15 0 0 9")}) {
        EXPECT_FALSE(DrawRecipe::FromText(line)) << line;
    }
}

} // namespace
} // namespace sidestreet::gl
