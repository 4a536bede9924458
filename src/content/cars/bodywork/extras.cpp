/*
 * Builds a body's optional fittings and its fixed small parts, and places them from the design's
 * measurements or by sampling the finished skin. Some are separate solids that are merely
 * appended, while the roof scoop reshapes the shell it is given, so the skin must already be
 * there. Parts laid out on both sides of the centre line, such as the wipers, go to the whole
 * shell and the rest to the half. At far detail most extras are left out.
 */
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

using enum View;

// A sprayed liner, light enough that the bed reads as a hollow and not as a black lid.
constexpr Finish kBedLiner{Surface::Matte, Vec3{0.3f, 0.3f, 0.31f}};

// Needs a rail of at least three points. The raised tube leaves out both end points, then gets a
// foot near the skin in front and ends on the last rail point.
Shell RoofRail(const BodyInWhite& body) {
    const Row& rail = body.cabin.rail;
    std::vector<Vec3> path;
    for (std::size_t i = 1; i + 1 < rail.size(); ++i) path.push_back(rail[i].position + kUp * 0.05f);
    path.insert(path.begin(), rail[1].position + Vec3{0.0f, -0.015f, 0.06f});
    // This is the first raised point, now second in the path. Moving it back makes the front leg
    // slope, rising 0.065 m over 0.14 m.
    path[1].z -= 0.08f;
    path.push_back(rail.back().position);
    Shell shell = Pipe(path, 0.017f, body.design.cabin.surround, body.detail == Detail::Full ? 6 : 3);
    Append(shell, Block(rail[rail.size() / 2].position + kUp * 0.02f, {0.024f, 0.05f, 0.08f}, 0.0f, kPlastic));
    return shell;
}

void AddRoofScoop(Shell& shell, const Design& design) {
    const float mouth = design.cabin.header.x - 0.24f, back = mouth - 0.5f;
    // The height grows from 0.004 m at the back to 0.079 m at the mouth. Only the front wall faces
    // forward by more than 0.7, so it alone becomes the opening.
    Emboss(shell, Top, Centered({{0.13f, back}, {0.19f, mouth}}),
           {.height = [=](Vec3 p) { return 0.004f + 0.075f * (p.z - back) / (mouth - back); },
            .taper = 0.08f,
            .wall = [](Vec3) { return kPaint; },
            .mouth = [](Vec3 facing) { return facing.z > 0.7f; },
            .lip = 0.012f});
}

Shell MudFlaps(const Design& design) {
    Shell shell;
    for (const bool front : {true, false}) {
        // Just behind the arch: with the default wheels the front flap stands at 1.3 - 0.34 -
        // 0.035 - 0.012 = 0.913.
        const float z = design.AxleZ(front) - design.wheels.radius - design.wheels.arch_gap - 0.012f;
        Append(shell, Block({design.WheelFaceX() - 0.135f, 0.24f, z}, {0.27f, 0.26f, 0.012f}, 0.0f, kRubber));
    }
    return shell;
}

void AddBed(Shell& shell, const BodyInWhite& body) {
    const Design& design = body.design;
    const float front = design.cabin.foot - 0.06f, back = design.hull.tail.z + design.hull.tail.setback.back() + 0.08f;
    const float half = DeckHalfWidth(design, design.AxleZ(false)) - 0.07f;
    // Keeps the floor above the tyres: 0.68 + 0.035 + 0.03 = 0.745 m with the default wheels.
    const float floor = 2.0f * design.wheels.radius + design.wheels.arch_gap + 0.03f;
    AddTub(shell, Centered({{half - 0.06f, back}, {half, back + 0.12f}, {half, front}}), floor, kBedLiner);
    if (body.detail == Detail::Far) return;
    // Ribs 0.06 m wide every 0.16 m; a half width of 0.7 gives four, at 0.08, 0.24, 0.4 and 0.56.
    for (float x = 0.08f; x < half - 0.1f; x += 0.16f) {
        Append(shell, Block({x, floor, (front + back) * 0.5f}, {0.06f, 0.025f, front - back - 0.12f}, 0.0f, kPlastic));
    }
}

Shell Wipers(const BodyInWhite& body) {
    const CabinDesign& cabin = body.design.cabin;
    // The foot of the glass curves back with the square of x, and `up` moves further back from
    // there. The skin is sampled at |x| while the point keeps its sign, so both arms can lean the
    // same way.
    const auto on_glass = [&](float x, float up) {
        const float z = cabin.cowl - cabin.front_bow * x * x * 1.7f - up;
        const Corner glass = body.At(Top, {std::abs(x), z});
        return Vec3{x, glass.position.y + 0.012f, z};
    };
    Shell shell = Pipe({on_glass(-0.55f, 0.05f), on_glass(-0.3f, 0.1f), on_glass(-0.03f, 0.15f)}, 0.008f, kPlastic, 3);
    Append(shell, Pipe({on_glass(0.02f, 0.05f), on_glass(0.25f, 0.11f), on_glass(0.5f, 0.14f)}, 0.008f, kPlastic, 3));
    return shell;
}

Shell TaxiSign(const BodyInWhite& body) {
    const Vec3 roof = body.At(Top, {0.01f, (body.design.cabin.header.x + body.design.cabin.crest.x) * 0.5f}).position;
    // The profile is drawn in (z, y) and starts 0.01 m below the sampled roof, so no gap shows
    // under it.
    return Fin(Shifted({{-0.1f, -0.01f}, {0.1f, -0.01f}, {0.05f, 0.14f}, {-0.05f, 0.14f}}, {roof.z, roof.y}), 0.0f,
               0.5f, kYellowLamp);
}

} // namespace

void AddExtras(Piece& piece, const BodyInWhite& body) {
    const bool full = body.detail == Detail::Full;
    // Extras are applied in list order, and the scoop cuts any upward-facing facets within its
    // outline, including ones appended earlier.
    for (const Extra extra : body.design.extras) {
        if (extra == Extra::RoofRails && full) Append(piece.half, RoofRail(body));
        if (extra == Extra::RoofScoop && full) AddRoofScoop(piece.half, body.design);
        if (extra == Extra::MudFlaps && full) Append(piece.half, MudFlaps(body.design));
        if (extra == Extra::Bed) AddBed(piece.half, body);

        if (extra == Extra::TaxiSign) Append(piece.whole, TaxiSign(body));
    }
    if (full && body.design.cabin.roof == Roof::Closed) Append(piece.whole, Wipers(body));
    Append(piece.whole, NumberPlate(body, Rear, body.design.kit.rear_plate));
    Append(piece.half, Underside(body.design, body.hull.hem));
}

Shell DoorMirror(const BodyInWhite& body) {
    const Vec3 foot = body.cabin.mirror_foot;
    const Vec3 head = foot + Vec3{0.14f, 0.045f, -0.035f};
    const auto ring = [&](float scale, float z) {
        std::vector<Vec3> points;
        const Outline face = Rounded({{-0.075f, -0.04f}, {0.075f, -0.03f}, {0.095f, 0.05f}, {-0.065f, 0.045f}}, 0.035f);
        // The shear sets the outer edge further back, turning the glass about 14 degrees toward
        // the car. It uses the unscaled x, so matching points of the rings stay evenly spaced in
        // z.
        for (const Vec2& point : face) points.push_back(head + Vec3{point * scale, z - point.x * 0.25f});
        return points;
    };
    Shell shell = Solid(kPaint, [&](MeshBuilder& b) {
        // The last ring shrinks to a fiftieth, which all but closes the casing without collapsing
        // its points into one.
        b.Loft({ring(1.0f, 0.0f), ring(0.95f, 0.04f), ring(0.6f, 0.078f), ring(0.02f, 0.088f)}, {.crease_degrees = 90});
    });
    AddFlat(shell, ring(1.0f, 0.0f), -kForward, {.finish = kPiano});
    AddFlat(shell, ring(0.82f, -0.002f), -kForward, {.finish = kAlloy});
    // The stalk ends inside the casing, so its tip is hidden.
    Append(shell, Pipe({foot - Vec3{0.03f, 0.02f, 0.0f}, head + Vec3{-0.03f, -0.025f, 0.035f}}, 0.016f, kPiano, 4));
    return shell;
}

} // namespace sidestreet::content::bodywork
