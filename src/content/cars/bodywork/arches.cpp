/*
 * Turns each wheel opening into geometry in two stages: CutArch makes a hole in the side walls and
 * records its border, and Flare later fills that hole with a painted or clad band, a lip and a
 * dark well. The hole is larger than the arch by kFlareMargin, so the same cut serves every flare
 * style. Rows run from the front foot over the top to the rear foot throughout, and the stitching,
 * the rings and the rivets depend on that order. Underside works from the hem instead, and keeps
 * the wells open from below.
 */
#include "content/cars/bodywork/arches.h"

#include <algorithm>
#include <cmath>

#include "content/cars/bodies.h"

namespace sidestreet::content::bodywork {
namespace {

constexpr float kFlareMargin = 0.085f; // m

/// x of the wells' back walls, which leaves room to steer.
float WellBackX(const Design& design) {
    return design.WheelFaceX() - design.wheels.width - 0.18f;
}

/// The arch in (z, y), grown by `margin`, from its front foot to its rear foot.
Outline ArchCurve(const Design& design, float axle, float margin, int steps) {
    const WheelDesign& wheels = design.wheels;
    const float radius = wheels.radius + wheels.arch_gap + margin;
    // The exponent makes the arch a superellipse. A squareness of 2 gives a circle; 4 gives an
    // exponent of 0.5, which moves the 45 degree point from 0.71 to 0.84 of the radius on both
    // axes. The power is taken of the absolute value and the sign put back, since a negative base
    // with a fractional exponent gives NaN.
    const auto bend = [&](float v) { return std::copysign(std::pow(std::abs(v), 2.0f / wheels.arch_squareness), v); };
    Outline curve{{axle + radius, 0.0f}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * i / steps;
        curve.emplace_back(axle + radius * bend(std::cos(angle)), wheels.radius + radius * bend(std::sin(angle)));
    }
    curve.emplace_back(axle - radius, 0.0f);
    return curve;
}

/// Fills the band between two rows that run the same way but have different points.
void Stitch(Shell& shell, const Row& outer, const Row& inner, Vec2 hub, const Facet& like) {
    // Zero straight above the hub, negative ahead of it and positive behind, so it grows along a
    // row. The jump from pi to -pi lies straight below the hub, between the two feet.
    const auto bearing = [&](const Corner& c) { return std::atan2(hub.x - c.position.z, c.position.y - hub.y); };
    std::size_t o = 0, i = 0;
    while (o + 1 < outer.size() || i + 1 < inner.size()) {
        // Each pass adds one triangle and advances the row whose next edge has the lower middle
        // bearing. With -2.0 and -1.6 on the outer row against -1.9 and -1.5 on the inner, -3.6 is
        // below -3.4 and the outer row advances. Once one row is used up, the other supplies the
        // remaining triangles.
        const bool along_outer =
            i + 1 == inner.size() || (o + 1 < outer.size() && bearing(outer[o]) + bearing(outer[o + 1]) <
                                                                  bearing(inner[i]) + bearing(inner[i + 1]));
        AddPolygon(shell, {outer[o], inner[i], along_outer ? outer[o + 1] : inner[i + 1]}, like);
        ++(along_outer ? o : i);
    }
}

/// A ring of a flare's cross-section.
struct FlareRing {
    float margin; // m outside the arch
    float rise;   // m outside the stock lip
    float tilt;   // of the normal, away from the hub
};

// The band runs from the rim of the hole in to the shoulder and on to the edge, so a shoulder's
// margin has to stay below kFlareMargin or the band would fold back on itself.
struct FlareSection {
    float rim_tilt;
    FlareRing shoulder, edge;
};

FlareSection SectionOf(FlareStyle style) {
    if (style == FlareStyle::Clad) return {0.2f, {0.055f, 0.004f, 0.4f}, {0.0f, 0.016f, 0.0f}};
    if (style == FlareStyle::Wide)
        return {1.5f, {0.04f, kWideBodyOffset - 0.012f, 0.6f}, {0.0f, kWideBodyOffset, 0.0f}};
    return {0.2f, {0.024f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}};
}

// At and below hub height the direction is purely fore and aft, so a ring's margin widens the feet
// without moving them up or down. A point straight below the hub would give a zero vector, which
// cannot be normalized.
Vec3 AwayFromHub(const Design& design, const ArchOpening& arch, Vec3 point) {
    return glm::normalize(Vec3{0.0f, std::max(0.0f, point.y - design.wheels.radius), point.z - arch.axle});
}

/// The rim of the hole, shaded as the flare's own edge: the creases of the wall end there instead of smearing across.
Row RimOf(const Design& design, const ArchOpening& arch, float tilt) {
    Row rim = arch.rim;
    for (Corner& corner : rim)
        corner.normal = glm::normalize(kRight + AwayFromHub(design, arch, corner.position) * tilt);
    return rim;
}

// Rings are copies of the lip, so they have equal corner counts and pair up by index, which the
// grid and the rivets rely on.
Row RingOf(const Design& design, const ArchOpening& arch, const FlareRing& ring) {
    const float flank = design.hull.half_width(arch.axle);
    const float plane = std::max(flank + 0.008f, design.WheelFaceX() + 0.012f);
    Row row = arch.lip;
    for (Corner& corner : row) {
        Vec3& point = corner.position;
        // Where the wall at a foot lies 0.05 m inside the flank, the ring moves in by 0.02 m; at
        // the top, where away.y is 1, by only 0.005 m.
        const Vec3 away = AwayFromHub(design, arch, point);
        // The flare follows the wall a little, where that tucks in or rounds off.
        point.x = plane + ring.rise + glm::mix(0.4f, 0.1f, away.y) * (point.x - flank);
        point += away * ring.margin;
        corner.normal = glm::normalize(Vec3{1, 0, 0} + away * ring.tilt);
    }
    return row;
}

void AddWell(Shell& shell, const Design& design, const ArchOpening& arch, const Row& edge, Detail detail) {
    const Vec3 hub{0.0f, design.wheels.radius, arch.axle};
    Row mouth = edge, back = edge;
    std::vector<Vec3> wall;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const Vec3 inward = glm::normalize((hub - edge[i].position) * Vec3{0, 1, 1});
        mouth[i].normal = back[i].normal = inward;
        back[i].position.x = WellBackX(design);
        back[i].shade = 0.2f;
        // Thinning the outline leaves chords that cut inside the curve; raising the points by 4
        // percent covers that gap at the top. An edge of 17 corners gives 10 points: the eight odd
        // ones and both ends.
        if (i % 2 == 1 || i == 0 || i + 1 == edge.size()) wall.push_back(back[i].position * Vec3{1, 1.04f, 1});
    }
    AddGrid(shell, {mouth, back}, {.finish = detail == Detail::Full ? kPlastic : kVoid});
    AddFlat(shell, wall, {1, 0, 0}, {.finish = kVoid});
}

void AddRivets(Shell& shell, const Row& outer, const Row& shoulder) {
    // The end corners get no rivet, because its direction along the arch comes from the neighbours
    // on both sides.
    for (std::size_t i = 1; i + 1 < shoulder.size(); ++i) {
        const Vec3 at = glm::mix(shoulder[i].position, outer[i].position, 0.55f) + Vec3{0.003f, 0, 0};
        const Vec3 across = glm::normalize(shoulder[i].position - outer[i].position) * 0.008f;
        const Vec3 along = glm::normalize(shoulder[i + 1].position - shoulder[i - 1].position) * 0.008f;
        AddFlat(shell, {at - across, at + along, at + across, at - along}, {1, 0, 0}, {.finish = kGunmetal});
    }
}

} // namespace

ArchOpening CutArch(Shell& walls, const Design& design, bool front, Detail detail) {
    const int steps = detail == Detail::Full ? 14 : 6;
    ArchOpening arch{.axle = design.AxleZ(front)};
    // The lip has to be probed before the cut below: the hole is wider than the arch, so
    // afterwards these points would fall into the gap.
    for (Vec2 point : ArchCurve(design, arch.axle, 0.0f, steps)) {
        // The curve's feet are at road level, below the body; they are raised to 12 mm above the
        // floor so that the probe can meet the wall.
        point.y = std::max(point.y, design.hull.floor(point.x) + 0.012f);
        const Corner fallback{.position = {design.hull.half_width(point.x) - 0.05f, point.y, point.x}};
        arch.lip.push_back(Probe(walls, View::Side, point).value_or(fallback));
    }

    Outline hole = ArchCurve(design, arch.axle, kFlareMargin, steps);
    // Keeps a strip of at least 2 cm of wall above the hole, however large the wheel.
    for (Vec2& point : hole) point.y = std::min(point.y, design.hull.edge(point.x) - 0.02f);
    const auto bearing = [&](const Corner& c) {
        return std::atan2(arch.axle - c.position.z, c.position.y - design.wheels.radius);
    };
    for (const auto& edge : Cut(walls, View::Side, hole).rim) arch.rim.insert(arch.rim.end(), edge.begin(), edge.end());
    // The border is collected edge by edge, so it is put in order here. Sorting has to come first,
    // since std::unique drops only neighbouring duplicates.
    std::ranges::sort(arch.rim, {}, bearing);
    const auto same = [](const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < 1e-4f; };
    arch.rim.erase(std::unique(arch.rim.begin(), arch.rim.end(), same), arch.rim.end());
    arch.lip.front().position.y = arch.rim.front().position.y;
    arch.lip.back().position.y = arch.rim.back().position.y;
    return arch;
}

Shell Flare(const Design& design, const ArchOpening& arch, FlareStyle style, Detail detail) {
    const FlareSection section = SectionOf(style);
    const Vec2 hub{arch.axle, design.wheels.radius};
    const Facet paint{.chart = Chart::Side};
    Facet trim = paint;
    trim.finish = design.wheels.arch_finish;
    // Clad swaps the finish: arches that are painted as stock get plastic, and arches that already
    // have another finish get paint.
    if (style == FlareStyle::Clad) trim.finish = trim.finish.surface == Surface::Paint ? kPlastic : kPaint;
    const bool clad = trim.finish.surface != Surface::Paint;

    Shell flare;
    const Row rim = RimOf(design, arch, section.rim_tilt);
    Row shoulder = RingOf(design, arch, section.shoulder);
    const Row edge = RingOf(design, arch, section.edge);
    if (detail == Detail::Far) {
        Stitch(flare, rim, edge, hub, trim);
    } else {
        Stitch(flare, rim, shoulder, hub, clad && style != FlareStyle::Clad ? trim : paint);
        if (style == FlareStyle::Wide) AddRivets(flare, RingOf(design, arch, {kFlareMargin, -0.02f, 0.0f}), shoulder);
        // The same positions as the first shoulder but with a flatter normal, so the shading
        // breaks into a crease at the shoulder.
        shoulder = RingOf(design, arch, {section.shoulder.margin, section.shoulder.rise, 0.1f});
        AddGrid(flare, {shoulder, edge}, trim);
    }
    AddWell(flare, design, arch, edge, detail);
    return flare;
}

Shell Underside(const Design& design, const Row& hem) {
    const float reach = design.wheels.radius + design.wheels.arch_gap;
    const float front = design.AxleZ(true), rear = design.AxleZ(false);
    Shell underside;
    // Each plate runs from the centre line out to the hem and back. Beside the wheels its width
    // stops at the wells' back walls. With a front axle at 1.30 and a reach of 0.40, the narrow
    // plate spans z from 1.70 to 0.90.
    const auto plate = [&](float from_z, float to_z, float widest) {
        const Row edge = Stretch(hem, from_z, to_z);
        if (edge.size() < 2) return;
        std::vector<Vec3> points{edge.front().position * Vec3{0, 1, 1}};
        for (std::size_t i = 0; i < edge.size(); ++i) {
            const Vec3 point = edge[i].position;
            if (i % 3 == 0 || i + 1 == edge.size()) points.emplace_back(std::min(point.x, widest), point.y, point.z);
        }
        points.push_back(edge.back().position * Vec3{0, 1, 1});
        AddFlat(underside, points, {0, -1, 0}, {.finish = kVoid});
    };
    constexpr float kFar = 10.0f;
    plate(kFar, front + reach, kFar);
    plate(front + reach, front - reach, WellBackX(design));
    plate(front - reach, rear + reach, kFar);
    plate(rear + reach, rear - reach, WellBackX(design));
    plate(rear - reach, -kFar, kFar);
    return underside;
}

} // namespace sidestreet::content::bodywork
