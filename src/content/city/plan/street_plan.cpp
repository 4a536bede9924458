/*
 * Holds the city's hand-drawn plan: the streets, the split into districts and the blocks with a
 * special use. The road graph reads the streets first, and looks up districts and uses once it has
 * traced the blocks between them. Both lists are static, so the spans handed out stay valid after
 * the call.
 */
#include "content/city/plan/street_plan.h"

namespace sidestreet::content::city {

// A point is x, z and, for a bend only, a radius; without one it is a junction. Crossings are not
// worked out, so a junction has to be listed with the same numbers in every street that meets
// there. The roundabout's points run anticlockwise because the listed direction becomes its legal
// one.
std::span<const PlannedStreet> PlannedStreets() {
    using enum RoadKind;
    constexpr float r = kRoundaboutRadius;
    // clang-format off
    static const std::vector<PlannedStreet> streets{
        {Roundabout, {{0, -r}, {r, -r, r}, {r, 0}, {r, r, r}, {0, r}, {-r, r, r}, {-r, 0}, {-r, -r, r}, {0, -r}}},

        // The four avenues that leave it.
        {Avenue, {{0, r}, {0, 130}, {0, 260}, {0, 390}, {0, 520}}},
        {Avenue, {{r, 0}, {130, 0}, {260, 0}, {390, 0}, {520, 0}}},
        {Avenue, {{0, -r}, {0, -150}, {0, -300}, {0, -440}}},
        {Avenue, {{-r, 0}, {-130, 0}, {-240, 0}, {-370, 0}, {-530, 0}}},

        // The ring, clockwise: behind the towers, along the quay, the boulevard, and round the old quarter.
        {Avenue, {{0, 520}, {130, 520}, {260, 520}, {390, 520}, {520, 520, 90}, {520, 390}, {520, 260}, {520, 0}}},
        {Avenue, {{520, 0}, {520, -150}, {520, -300}, {520, -500, 110}, {260, -500}}},
        {Avenue, {{260, -500}, {170, -500, 130}, {90, -440, 130}, {0, -440}, {-80, -440, 130}, {-160, -500, 130},
                  {-240, -500}, {-320, -500, 120}, {-440, -380}, {-530, -290, 190}, {-530, -150}, {-530, 0}}},
        {Street, {{-530, 0}, {-530, 130}, {-530, 360}, {-530, 520, 110}, {-370, 520}, {-130, 520}, {0, 520}}},

        // South to north.
        {Street, {{-370, -150}, {-370, 0}, {-370, 130}, {-370, 182, 90}, {-402, 245, 90}, {-370, 308, 90}, {-370, 360},
                  {-370, 520}}},
        {Street, {{-240, -500}, {-240, -300}, {-240, -150}, {-240, 0}, {-240, 130}}},
        {Street, {{-130, 0}, {-130, 130}, {-130, 260}, {-130, 390}, {-130, 520}}},
        {Street, {{130, -300}, {130, -150}}},
        {Street, {{130, 0}, {130, 130}, {130, 260}, {130, 390}, {130, 520}}},
        {Street, {{260, -500}, {260, -300}, {260, -150}, {260, 0}, {260, 130}, {260, 260}}},
        {Street, {{260, 390}, {260, 520}}},
        {Street, {{390, -150}, {390, 0}, {390, 130}, {390, 260}, {390, 390}, {390, 520}}},

        // West to east.
        {Street, {{-440, -380}, {-360, -300, 110}, {-240, -300}, {0, -300}, {130, -300}, {260, -300}, {520, -300}}},
        {Street, {{-530, -150}, {-370, -150}, {-240, -150}, {0, -150}, {130, -150}, {260, -150}, {390, -150},
                  {520, -150}}},
        {Street, {{-530, 130}, {-370, 130}, {-240, 130}, {-130, 130}, {0, 130}, {130, 130}, {260, 130}, {390, 130}}},
        {Street, {{-130, 260}, {0, 260}, {130, 260}, {260, 260}, {390, 260}, {520, 260}}},
        {Street, {{-530, 360}, {-370, 360}, {-290, 360, 150}, {-220, 390, 150}, {-130, 390}, {0, 390}, {130, 390},
                  {260, 390}, {390, 390}, {520, 390}}},
    };
    // clang-format on
    return streets;
}

// Points on the axes count as south and west. South of -300 the docks begin only at x = 260, so
// (100, -350) is Waterfront while (100, -200) is Docks.
District DistrictAt(Vec2 point) {
    if (point.y > 0) return point.x > 0 ? District::Downtown : District::OldQuarter;
    const float docks_begin = point.y < -300 ? 260.0f : 0.0f; // the boulevard keeps its hotels a block longer
    return point.x > docks_begin ? District::Docks : District::Waterfront;
}

// One point picks out the block whose building line surrounds it, so it must lie behind the
// pavement. (455, 130) marks the whole block from x 390 to 520 and y 0 to 260, because the street
// along y = 130 stops at 390. Blocks without a point keep the default use, and if two points share
// a block the later one wins.
std::span<const PlannedBlock> PlannedBlocks() {
    static constexpr PlannedBlock kBlocks[] = {
        {{0, 0}, BlockUse::Island},
        {{-250, 260}, BlockUse::Park},
        {{455, 130}, BlockUse::DriftLot},
        {{390, -400}, BlockUse::DriftLot},
        {{-120, -380}, BlockUse::DriftLot},
        {{390, -225}, BlockUse::ContainerYard},
        {{455, -75}, BlockUse::ContainerYard},
    };
    return kBlocks;
}

} // namespace sidestreet::content::city
