#include "content/city/scenery/building_kit.h"

#include "content/city/scenery/props.h"

namespace sidestreet::content::city {
namespace {

constexpr float kLongestCorner = 21;     // m
constexpr int kMostStoreysInRelief = 14; // above that a building is a tower, seen from too far for it to tell

/// The wall from `left` to `right`, as a street sees it.
struct Frontage {
    Vec2 left, right;
    Vec2 first_cell; // of the facade texture, at the wall's bottom left
    float bays;
};

/// Piers and ledges on a wall, textured as the wall is behind them, so that the windows sit back in it.
void AddRelief(SceneryBuilder& scenery, const Mass& mass, const Frontage& wall) {
    const FacadeRelief relief = ReliefOf(mass.facade);
    const FacadeGrid grid = GridOf(mass.facade);
    const float cells = static_cast<float>(grid.cells);
    const float length = glm::distance(wall.left, wall.right);
    const Vec2 along = (wall.right - wall.left) / length;
    const Vec2 out = RightOf(along); // toward the street
    const float bay = length / wall.bays;
    const float storey = (mass.Top() - mass.base) / static_cast<float>(mass.storeys);
    // The facade's uv at `x` m along the wall and `y` m above the street.
    const auto uv = [&](float x, float y) {
        return (wall.first_cell + Vec2{x / bay, (y - mass.base) / storey}) / cells;
    };
    const auto at = [&](float x, float y, float depth) { return Lift(wall.left + along * x + out * depth, y); };
    // Reveals are darker than the sun alone makes them, as the wall round a window is in the shade of its edges.
    constexpr float kFront = 1, kReveal = 0.86f, kUnderside = 0.76f;
    // The sides of the piers and the undersides of the ledges splay back to the wall by this share of their depth.
    // A face at right angles to the wall is seen edge on from the street, thinner than a pixel, and breaks up into a
    // dashed dark line; splayed, it always turns a little of itself to the street. Every face carries the painting
    // of the wall that it stands over, so that what shows of it matches what it hides.
    constexpr float kSplay = 0.4f;
    const auto face = [&](float shade, Vec2 uv_from, Vec2 uv_to, Vec3 bottom_left, Vec3 top_left, Vec3 top_right,
                          Vec3 bottom_right) {
        scenery.Draw(SurfaceOf(mass.facade), Range::Close, mass.tint.Shaded(shade), {uv_from, uv_to})
            .Quad(bottom_left, top_left, top_right, bottom_right);
    };
    if (relief.pier_width > 0) {
        const float half = relief.pier_width * bay / 2;
        const float d = relief.pier_depth;
        const float splay = kSplay * d;
        // None at the ends, where the neighbour's wall would hide one side of it.
        for (float i = 1; i < wall.bays; ++i) {
            const float from = i * bay - half;
            const float to = i * bay + half;
            const float top = mass.Top();
            face(kFront, uv(from, mass.base), uv(to, top), at(from, mass.base, d), at(from, top, d), at(to, top, d),
                 at(to, mass.base, d));
            face(kReveal, uv(from - splay, mass.base), uv(from, top), at(from - splay, mass.base, 0),
                 at(from - splay, top, 0), at(from, top, d), at(from, mass.base, d));
            face(kReveal, uv(to, mass.base), uv(to + splay, top), at(to, mass.base, d), at(to, top, d),
                 at(to + splay, top, 0), at(to + splay, mass.base, 0));
        }
    }
    if (relief.ledge_height > 0) {
        const float d = relief.ledge_depth;
        for (int level = 0; level < mass.storeys; ++level) {
            const float bottom = mass.base + (static_cast<float>(level) + relief.ledge_from) * storey;
            const float top = bottom + relief.ledge_height * storey;
            face(kFront, uv(0, bottom), uv(length, top), at(0, bottom, d), at(0, top, d), at(length, top, d),
                 at(length, bottom, d));
            // One on the foot of the wall stands on what is below, a shop's cornice or a roof, and shows no underside.
            const float foot = bottom - kSplay * d;
            if (foot < mass.base) continue;
            face(kUnderside, uv(0, foot), uv(length, bottom), at(0, foot, 0), at(0, bottom, d), at(length, bottom, d),
                 at(length, foot, 0));
        }
    }
}

void AddAwning(SceneryBuilder& scenery, float middle, float width, Color color) {
    constexpr float kStripes = 7; // pairs
    constexpr float kReach = 1.7f;
    const float x = width / 2;
    MeshBuilder& mesh =
        scenery.Draw(Surface::Canvas, Range::Near, Lerp(color, kWhite, 0.2f).Shaded(1.3f), {{}, {kStripes, 1}});
    mesh.Push({middle, 0, 0}).Quad({-x, 2.55f, -kReach}, {-x, 3.15f, 0}, {x, 3.15f, 0}, {x, 2.55f, -kReach});
    mesh.Quad({-x, 2.25f, -kReach}, {-x, 2.55f, -kReach}, {x, 2.55f, -kReach}, {x, 2.25f, -kReach});
    mesh.SetUvArea({});
    mesh.BothSides([&] { mesh.Quad({x, 2.25f, -kReach}, {x, 2.55f, -kReach}, {x, 3.15f, 0}, {x, 2.25f, 0}); });
    mesh.Pop();
}

/// A front whose windows and door stand back in the wall under its sign, with the sides and head of the opening lined.
void AddShopFront(SceneryBuilder& scenery, const ShopFront& front, float middle, float width) {
    constexpr float kRecess = 0.55f; // m
    constexpr float kJamb = 0.7f, kSoffit = 0.55f;
    if (front.head <= 0)
        return scenery.Panel(Surface::ShopFronts, Range::Far, front.uv, {middle, 0, 0}, {width, kShopFrontHeight});
    const float head = front.head;
    const float cut = Lerp(front.uv.min.y, front.uv.max.y, head / kShopFrontHeight);
    scenery.Panel(Surface::ShopFronts, Range::Far, {{front.uv.min.x, cut}, front.uv.max}, {middle, head, 0},
                  {width, kShopFrontHeight - head});
    scenery.Panel(Surface::ShopFronts, Range::Far, {front.uv.min, {front.uv.max.x, cut}}, {middle, 0, kRecess},
                  {width, head});
    const float left = middle - width / 2, right = middle + width / 2;
    MeshBuilder& jambs = scenery.Draw(Surface::ShopFronts, Range::Far, kWhite.Shaded(kJamb), front.reveal);
    jambs.Quad({left, 0, 0}, {left, head, 0}, {left, head, kRecess}, {left, 0, kRecess});
    jambs.Quad({right, 0, kRecess}, {right, head, kRecess}, {right, head, 0}, {right, 0, 0});
    scenery.Draw(Surface::ShopFronts, Range::Far, kWhite.Shaded(kSoffit), front.reveal)
        .Quad({left, head, kRecess}, {left, head, 0}, {right, head, 0}, {right, head, kRecess});
}

} // namespace

void LineWithLots(SceneryBuilder& scenery, std::span<const Vec2> line, float width, const LotBuilder& build) {
    for (size_t i = 1; i < line.size(); ++i) {
        const Station side{line[i - 1], Normalized(line[i] - line[i - 1])};
        const float length = glm::distance(line[i - 1], line[i]);
        const bool corner =
            i > 1 && length < kLongestCorner && TurnBetween(line[i - 1] - line[i - 2], side.heading) > Radians(25);
        const float lots = corner ? 1 : std::max(1.0f, std::round(length / width));
        float from = 0;
        for (float lot = 1; lot <= lots; ++lot) {
            const float to = length * (lot < lots ? lot + scenery.rng.Range(-0.16f, 0.16f) : lots) / lots;
            scenery.SetFrame({side.Offset(0, (from + to) / 2), RightOf(side.heading)});
            build(scenery, {to - from, corner});
            from = to;
        }
    }
    scenery.SetFrame();
}

Mass UpperFloors(const Lot& lot, float depth, int storeys, Facade facade, Color tint) {
    return {{0, depth / 2}, {lot.width, depth}, kShopFrontHeight, storeys, facade, tint};
}

void AddStoreys(SceneryBuilder& scenery, const Polygon& outline, const Mass& mass, Range range) {
    const FacadeGrid grid = GridOf(mass.facade);
    const float cells = static_cast<float>(grid.cells);
    Vec2 first_cell{scenery.rng.Range(0, grid.cells), scenery.rng.Range(0, grid.cells)};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 right = outline[i];
        const Vec2 left = outline[(i + 1) % outline.size()];
        const Vec2 span{std::max(1.0f, std::round(glm::distance(left, right) / grid.bay)), mass.storeys};
        scenery.Draw(SurfaceOf(mass.facade), range, mass.tint, {first_cell / cells, (first_cell + span) / cells})
            .Quad(Lift(left, mass.base), Lift(left, mass.Top()), Lift(right, mass.Top()), Lift(right, mass.base));
        // In a lot's frame the street lies toward -z; the other walls face neighbours and yards.
        const bool street_side = RightOf(Normalized(right - left)).y < -0.7f;
        if (street_side && mass.storeys <= kMostStoreysInRelief)
            AddRelief(scenery, mass, {left, right, first_cell, span.x});
        first_cell.x += span.x;
    }
    // Plain, as nobody sees a flat roof from the street: a texture of its own would cost a draw in every block.
    MeshBuilder& roof = scenery.Draw(Surface::Plain, range, Color::Grey(0.42f));
    for (size_t i = 2; i < outline.size(); ++i) {
        roof.Triangle(Lift(outline[0], mass.Top()), Lift(outline[i - 1], mass.Top()), Lift(outline[i], mass.Top()));
    }
    scenery.AddBulk(outline, mass.Top());
}

void AddMass(SceneryBuilder& scenery, const Mass& mass, Range range) {
    AddStoreys(scenery, Rectangle(mass.middle, mass.size), mass, range);
}

void AddCornice(SceneryBuilder& scenery, const Mass& mass, Color color, float height, Range range) {
    constexpr float kOverhang = 0.35f;
    scenery.Box(range, color, Lift(mass.middle, mass.Top() - 0.1f),
                {mass.size.x + 2 * kOverhang, height, mass.size.y + 2 * kOverhang}, kSideFaces | kBottomFace);
}

void AddPitchedRoof(SceneryBuilder& scenery, const Mass& mass, float rise, Color tiles, Color gables,
                    bool gable_to_street) {
    constexpr float kMetresPerRepeat = 5;
    const Vec2 half = (gable_to_street ? mass.size : Vec2{mass.size.y, mass.size.x}) / 2.0f; // across, along the ridge
    const Mat4 place = Compose(Lift(mass.middle, mass.Top()), Euler(0, gable_to_street ? 0 : 90, 0));
    const Area uv{{}, Vec2{2 * half.y, std::hypot(half.x, rise)} / kMetresPerRepeat};
    MeshBuilder& slopes = scenery.Draw(Surface::RoofTiles, Range::Far, tiles, uv).Push(place);
    slopes.BothSides([&] {
        slopes.Quad({half.x, 0, -half.y}, {0, rise, -half.y}, {0, rise, half.y}, {half.x, 0, half.y});
    });
    slopes.Pop();
    MeshBuilder& ends = scenery.Draw(Surface::Plain, Range::Far, gables).Push(place);
    ends.Triangle({-half.x, 0, -half.y}, {0, rise, -half.y}, {half.x, 0, -half.y});
    ends.Triangle({half.x, 0, half.y}, {0, rise, half.y}, {-half.x, 0, half.y});
    ends.Pop();
}

void AddGroundFloor(SceneryBuilder& scenery, const Lot& lot, Premises premises, float awning_chance) {
    const float count = std::max(1.0f, std::round(lot.width / kShopFrontWidth));
    const float width = lot.width / count;
    const ShopFront first = PickShopFront(premises, scenery.rng);
    for (float i = 0; i < count; ++i) {
        const ShopFront front = i == 0 || premises == Premises::House ? first : PickShopFront(premises, scenery.rng);
        const float middle = (i + 0.5f) * width - lot.width / 2;
        AddShopFront(scenery, front, middle, width);
        if (premises == Premises::Shop && scenery.rng.Chance(awning_chance))
            AddAwning(scenery, middle, width * 0.92f, front.color);
    }
    // Pilasters between the fronts and a cornice over them, so that the windows sit back in the wall. Their sides and
    // the cornice's underside splay back to the wall, as the street fronts' relief does, so that none is seen edge on.
    constexpr float kPilaster = 0.42f, kPilasterDepth = 0.32f, kPilasterSplay = 0.13f;
    constexpr float kCorniceDepth = 0.44f, kCorniceFront = 0.23f, kCorniceSplay = 0.18f;
    const Color stone = kCream.Shaded(0.9f);
    MeshBuilder& relief = scenery.Draw(Surface::Plain, Range::Close, stone);
    for (float i = 0; i <= count; ++i) {
        const float edge = lot.width / 2 - kPilaster / 2 - kPilasterSplay;
        const float x = std::clamp(i * width - lot.width / 2, -edge, edge);
        const float left = x - kPilaster / 2, right = x + kPilaster / 2;
        const float z = -kPilasterDepth;
        constexpr float kTop = kShopFrontHeight;
        relief.Quad({left, 0, z}, {left, kTop, z}, {right, kTop, z}, {right, 0, z});
        relief.Quad({left - kPilasterSplay, 0, 0}, {left - kPilasterSplay, kTop, 0}, {left, kTop, z}, {left, 0, z});
        relief.Quad({right, 0, z}, {right, kTop, z}, {right + kPilasterSplay, kTop, 0}, {right + kPilasterSplay, 0, 0});
    }
    const float half = lot.width / 2;
    const float bottom = kShopFrontHeight - kCorniceFront;
    const float foot = bottom - kCorniceSplay;
    relief.Quad({-half, bottom, -kCorniceDepth}, {-half, kShopFrontHeight, -kCorniceDepth},
                {half, kShopFrontHeight, -kCorniceDepth}, {half, bottom, -kCorniceDepth});
    relief.Quad({-half, foot, 0}, {-half, bottom, -kCorniceDepth}, {half, bottom, -kCorniceDepth}, {half, foot, 0});
    // Its side walls show wherever the neighbour is only a fence, and its back and flat roof from the court behind.
    scenery.Box(Range::Far, kConcrete, {0, 0, 7}, {lot.width, kShopFrontHeight, 14},
                kLeftFace | kRightFace | kFrontFace | kTopFace);
}

void AddHangingSign(SceneryBuilder& scenery, const Lot& lot) {
    const Area emblem = BadgeUv(Nth(Badge::Emblem, scenery.rng.Range(0, kEmblemCount)));
    scenery.Draw(Surface::Signs, Range::Near, kWhite, emblem)
        .Box({lot.width / 2 - 0.8f, 6, -1}, {0.16f, 1.8f, 1.8f}, kLeftFace | kRightFace | kBackFace);
}

void AddBillboard(SceneryBuilder& scenery, Vec3 base, float width) {
    constexpr float kLegs = 1.8f;
    for (const float side : {-0.3f, 0.3f})
        scenery.Box(Range::Middle, kSteel, base + kRight * (side * width), {0.35f, kLegs, 0.35f}, kSideFaces);
    scenery.Box(Range::Far, kSteel, base + kUp * kLegs, {width, width / 2, 0.4f}, kAllFaces & ~kBackFace);
    scenery.Panel(Surface::Signs, Range::Far, BillboardUv(scenery.rng.Range(0, kBillboardCount)),
                  base + Vec3{0, kLegs, -0.2f}, {width, width / 2});
}

void AddBanner(SceneryBuilder& scenery, Banner banner, Vec3 base, float width, Range range) {
    scenery.Box(range, kSteel, base, {width, width / 8, 0.4f}, kAllFaces & ~kBackFace);
    scenery.Panel(Surface::Signs, range, BannerUv(banner), base - kForward * 0.2f, {width, width / 8});
}

} // namespace sidestreet::content::city
