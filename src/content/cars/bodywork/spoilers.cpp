/*
 * Builds the right half of each spoiler variant, fitted to the edge of the roof or of the tail as
 * the design chooses. Blades grow out of the skin as a series of cross-sections along that edge,
 * while wings are aerofoils set off from its middle and carried by posts. The fin and the bars
 * take their places from the cabin instead. Side outlines are given in (z, y), with forward along
 * positive z.
 */
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

/// The edge that a spoiler sits on, from the centre line outward: that of the roof or of the tail.
Row TrailingEdge(const BodyInWhite& body) {
    Row edge = body.cabin.crest;
    // The hull's edge is reversed so that it too starts at the centre line, as the code below
    // relies on `edge[0]` and `front()` being the middle.
    if (!body.design.kit.spoiler_on_roof) edge.assign(body.hull.top_edge.rbegin(), body.hull.top_edge.rend());
    // On a roof the limit is the last corner but one, so at least two are needed and an outermost
    // corner that lies wider is dropped. On a tail it is 82% of the half width.
    const float widest = body.design.kit.spoiler_on_roof ? edge[edge.size() - 2].position.x
                                                         : body.design.hull.half_width(edge[0].position.z) * 0.82f;
    edge.erase(std::ranges::find_if(edge, [&](const Corner& c) { return c.position.x > widest; }), edge.end());
    return edge;
}

/// A blade that grows out of the bodywork `root` metres ahead of the edge and ends at `tip`, in (back, up) from it.
Shell Blade(const BodyInWhite& body, float root, Vec2 tip, const Finish& finish) {
    const Row edge = TrailingEdge(body);
    Grid upper(3), lower(2);
    std::vector<Vec3> end;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const Vec3 at = edge[i].position;
        // The outermost section is shortened, to 70% on a roof and 30% on a tail, so the blade
        // tapers towards its end.
        const Vec2 reach = tip * (i + 1 < edge.size() ? 1.0f : body.design.kit.spoiler_on_roof ? 0.7f : 0.3f);
        // The skin is sampled 1 cm inboard, and never closer than 2 mm to the centre line.
        // Restoring x afterwards keeps each section in one plane and the middle one at exactly 0,
        // which the smoothing of normals tests for.
        Vec3 front = body.At(View::Top, {std::max(0.002f, at.x - 0.01f), at.z + root}).position;
        front.x = at.x;
        const Vec3 lip = at + Vec3{0.0f, reach.y, -reach.x};
        // Pulls the middle down by 16% of the rise, which hollows the top: a lip 0.13 above the
        // front sags by about 0.021. A lip below the front, as a visor may have, leaves it
        // straight.
        const Vec3 middle = glm::mix(front, lip, 0.55f) - kUp * std::max(0.0f, lip.y - front.y) * 0.16f;
        end = {front, middle, lip, lip - kUp * 0.014f, at + Vec3{0.0f, -0.04f, -0.012f}};
        for (int row = 0; row < 3; ++row) upper[row].push_back({.position = end[row]});
        lower[0].push_back({.position = end[3], .shade = 1.0f});
        lower[1].push_back({.position = end[4], .shade = 0.7f});
    }
    // The rim repeats the rows of its neighbours in a grid of its own, so normals are not smoothed
    // across its two edges and these stay sharp.
    Grid rim{upper[2], lower[0]};
    const Facet like{.finish = finish};
    Shell shell;
    for (Grid* grid : {&upper, &rim, &lower}) {
        // The rows run back over the top, down the rim and forward underneath, so one sign faces
        // all three grids outward.
        SmoothNormals(*grid, 1.0f);
        AddGrid(shell, *grid, like);
    }
    // `end` still holds the outermost section. Moving its last point to the front makes the fan
    // start below the edge, from where it can cover the section even though the top sags.
    std::ranges::rotate(end, end.end() - 1);
    AddFlat(shell, end, kRight, like);
    return shell;
}

/// An aerofoil with its trailing edge at `tail`, (z, y), from the centre line to `half_span`.
Shell Aerofoil(Vec2 tail, float chord, float half_span, const Finish& finish) {
    // Fractions of the chord, as (forward, up) from the trailing edge: over the top to the nose at
    // 1.0, then back underneath. It stops 0.035 short of closing, about 1 cm on a chord of 0.29.
    constexpr std::array<Vec2, 7> kSection{{{0.0f, 0.0f},
                                            {0.45f, -0.1f},
                                            {0.92f, -0.12f},
                                            {1.0f, -0.17f},
                                            {0.85f, -0.23f},
                                            {0.4f, -0.2f},
                                            {0.0f, -0.035f}}};
    Grid grid;
    std::vector<Vec3> tip;
    for (const Vec2& point : kSection) {
        Row& row = grid.emplace_back();
        for (const float share : {0.0f, 0.55f, 1.0f}) {
            // Moves the tips 4 cm forward of the middle; at 0.55 of the span the shift is 12 mm.
            const float sweep = 0.04f * share * share;
            row.push_back(
                {.position = {half_span * share, tail.y + point.y * chord, tail.x + point.x * chord + sweep}});
        }
        tip.push_back(row.back().position);
    }
    SmoothNormals(grid, -1.0f);
    Shell shell;
    AddGrid(shell, grid, {.finish = finish});
    AddFlat(shell, tip, kRight, {.finish = finish});
    // Closes the gap at the tail as a separate grid, which keeps that edge sharp. The lower row
    // comes first so that the sign used above faces it rearward.
    Grid trailing{grid.back(), grid.front()};
    SmoothNormals(trailing, -1.0f);
    AddGrid(shell, trailing, {.finish = finish});
    return shell;
}

/// A wing on two swept posts, whose feet stand at `x`.
Shell Posts(const BodyInWhite& body, Vec2 wing_tail, float x, float thickness, const Finish& finish) {
    const float foot = TrailingEdge(body).front().position.z + 0.08f;
    // Sunk 1 cm below the skin, so that no gap shows under a foot on a curved panel.
    const auto on_skin = [&](float z) { return Vec2{z, body.At(View::Top, {x, z}).position.y - 0.01f}; };
    return Fin({on_skin(foot + 0.17f), on_skin(foot + 0.02f), wing_tail + Vec2{0.09f, -0.04f},
                wing_tail + Vec2{0.19f, -0.045f}},
               x, thickness, finish);
}

Shell Wing(const BodyInWhite& body) {
    const Row edge = TrailingEdge(body);
    const Vec3 middle = edge.front().position;
    const Vec2 tail{middle.z - 0.09f, middle.y + (body.design.kit.spoiler_on_roof ? 0.17f : 0.21f)};
    // The span follows the trimmed edge, 3 cm beyond its last corner, and the posts follow the
    // span.
    const float half_span = edge.back().position.x + 0.03f;
    Shell shell = Aerofoil(tail, 0.29f, half_span, kPaint);
    const Outline tip{{0.02f, 0.025f}, {0.3f, -0.03f}, {0.33f, -0.07f}, {0.06f, -0.07f}};
    Append(shell, Fin(Shifted(tip, tail), half_span, 0.02f, kPiano));
    Append(shell, Posts(body, tail, half_span * 0.68f, 0.04f, kPiano));
    return shell;
}

Shell RaceWing(const BodyInWhite& body) {
    const bool on_roof = body.design.kit.spoiler_on_roof;
    const Vec3 middle = TrailingEdge(body).front().position;
    const Vec2 tail{middle.z - 0.2f, middle.y + (on_roof ? 0.24f : 0.36f)};
    const float half_span = body.design.hull.half_width(middle.z) - (on_roof ? 0.12f : 0.0f);
    Shell shell = Aerofoil(tail, 0.33f, half_span, kCarbon);
    Append(shell, Posts(body, tail, 0.36f, 0.016f, kGunmetal));
    const Outline end_plate{{0.0f, 0.05f}, {0.22f, 0.025f}, {0.4f, -0.05f}, {0.36f, -0.12f}, {0.05f, -0.13f}};
    Append(shell, Fin(Shifted(end_plate, tail), half_span, 0.014f, kPaint));
    return shell;
}

Shell SharkFin(const BodyInWhite& body) {
    const Vec3 at = body.cabin.crest.front().position;
    // Stands on the roof's crest whether or not the design puts its spoilers there.
    return Fin(Shifted({{0.3f, 0.0f}, {0.08f, 0.0f}, {0.09f, 0.075f}}, {at.z, at.y}), 0.008f, 0.016f, kPaint);
}

Shell SportsBar(const BodyInWhite& body, const Finish& finish) {
    const Design& design = body.design;
    // `rail` is measured at the hoop and serves the stay too, whose foot lies 0.8 m further back.
    // Both feet end 2 cm below that height.
    const float z = design.cabin.foot - 0.14f, top = design.cabin.crest.y + 0.01f, rail = design.hull.edge(z);
    const float x = DeckHalfWidth(design, z) - 0.03f;
    Shell shell =
        Pipe({{0, top, z}, {x - 0.26f, top, z}, {x - 0.15f, top - 0.08f, z}, {x, rail - 0.02f, z}}, 0.035f, finish);
    Append(shell, Pipe({{x - 0.2f, top - 0.04f, z}, {x - 0.16f, top - 0.1f, z - 0.2f}, {x, rail - 0.02f, z - 0.8f}},
                       0.03f, finish));
    return shell;
}

Shell LightBar(const BodyInWhite& body) {
    Shell shell = SportsBar(body, kPiano);
    // Two lamps on this half make four once it is mirrored. They sit 6 cm ahead of the hoop and 13
    // cm above its top.
    for (const float x : {0.14f, 0.42f}) {
        Append(shell,
               SpotLamp({x, body.design.cabin.crest.y + 0.14f, body.design.cabin.foot - 0.08f}, 0.1f, kWarmLamp));
    }
    return shell;
}

} // namespace

Piece Spoiler(const BodyInWhite& body, SpoilerKit kit) {
    const bool on_roof = body.design.kit.spoiler_on_roof;
    switch (kit) {
        case SpoilerKit::Fin:
            return {SharkFin(body)};
        case SpoilerKit::Lip:
            return {Blade(body, 0.11f, {0.035f, 0.028f}, kPaint)};
        case SpoilerKit::Visor:
            return {Blade(body, 0.1f, {0.24f, -0.015f}, kPaint)};
        case SpoilerKit::Ducktail:
            // Long and low on a roof, 0.3 back and 0.09 up; short and steep on a tail, 0.09 back
            // and 0.13 up.
            return {Blade(body, 0.18f, on_roof ? Vec2{0.3f, 0.09f} : Vec2{0.09f, 0.13f}, kPaint)};
        case SpoilerKit::Wing:
            return {Wing(body)};
        case SpoilerKit::RaceWing:
            return {RaceWing(body)};
        case SpoilerKit::SportsBar:
            return {SportsBar(body, kChrome)};
        case SpoilerKit::LightBar:
            return {LightBar(body)};
    }
    return {};
}

} // namespace sidestreet::content::bodywork
