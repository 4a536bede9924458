/*
 * Reads back the pixels of the vinyl sprites and checks the size of each set, that each picture is
 * mostly its own and whether it is coloured. The set of pictures spans the groups, so a copy in
 * another group is caught too.
 */
#include "content/art/vinyl_sprites.h"

#include <gtest/gtest.h>

#include <set>

namespace sidestreet::content {
namespace {

TEST(VinylSprites, EachIsItsOwnPictureAndAllButTheEmojisTakeATint) {
    const VinylSets& sets = VinylSprites();
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto* set : {&sets.shapes, &sets.numbers, &sets.logos, &sets.patterns, &sets.other, &sets.emojis}) {
        EXPECT_GE(set->size(), set == &sets.numbers ? 10u : 16u);
        for (const Sprite& sprite : *set) {
            const Bitmap picture = sprite.texture->Pixels();
            int solid = 0, tinted = 0;
            for (size_t i = 0; i < picture.rgba.size(); i += 4) {
                if (picture.rgba[i + 3] < 200) continue;
                ++solid;
                // A pixel of 255, 255, 240 counts as coloured, one of 252, 252, 252 as white.
                tinted += std::min({picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]}) < 250;
            }
            EXPECT_GT(solid, 2000) << sprite.name;
            EXPECT_EQ(tinted > 0, set == &sets.emojis) << sprite.name;
            EXPECT_TRUE(pictures.insert(picture.rgba).second) << sprite.name;
        }
    }
}

} // namespace
} // namespace sidestreet::content
