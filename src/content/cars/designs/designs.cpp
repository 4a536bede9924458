/*
 * Keeps the table of car designs by BodyId, and the small trim pieces that the designs share.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content {

// The table is built at the first call and then kept, so the reference stays valid. Its entries
// must follow the order of BodyId; an index past the end throws.
const bodywork::Design& DesignOf(BodyId body) {
    using namespace bodywork;
    static const std::array<Design, kBodyCount> designs{Pip(),    Corso(), Regent(),  Tourer(),  Mule(),
                                                        Zephyr(), Scree(), Brawler(), Solenne(), Apexa()};
    return designs.at(static_cast<std::size_t>(body));
}

namespace bodywork {

// A radius of 0.1 gives a ring at 0.076, 0.016 thick, and a centre of 0.036. The closing numbers,
// 2 and then 3, lift the light over the bowl.
Markings RingLamp(View view, Vec2 center, float radius, const Finish& light, const Finish& bowl) {
    const auto disc = [&](float share, int sides) { return Oval(center, Vec2{radius * share}, sides); };
    return {Fill(view, disc(1.0f, 18), bowl, 2), Frame(view, disc(0.76f, 18), radius * 0.16f, light, 3),
            Fill(view, disc(0.36f, 12), light, 3)};
}

Marking Badge(View view, float y) {
    return Fill(view, {{0.0f, y - 0.028f}, {0.04f, y}, {0.0f, y + 0.028f}, {-0.04f, y}}, kChrome, 4);
}

Marking PlateRecess(float half_width, float bottom, float top) {
    const Outline outline = Rounded(Centered({{half_width - 0.07f, bottom}, {half_width, top}}), 0.025f, 1);
    return Opening(Rear, outline, {Surface::Paint, Vec3{0.84f}}, 0.028f, {Surface::Paint, Vec3{0.66f}});
}

Markings PlainValance(float half_width, float top) {
    const Outline panel{{half_width + 0.08f, 0.1f}, {half_width + 0.02f, top - 0.05f}, {half_width - 0.06f, top}};
    const auto rib = [&](float x) { return Line(Rear, {{x, 0.1f}, {x, top - 0.06f}}, 0.016f, kGunmetal); };
    return {Fill(Rear, Centered(panel), kPlastic), rib(0.16f), rib(0.3f),
            Fill(Rear, Rectangle(half_width - 0.17f, top + 0.025f, half_width + 0.01f, top + 0.047f), kRedLens)};
}

} // namespace bodywork
} // namespace sidestreet::content
