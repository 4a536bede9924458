/*
 * Clips a triangulated skin against figures drawn on a flat view, to cut them out, lay copies over
 * them or press them in and out. Facets that face the view are trimmed edge by edge, giving one
 * piece inside the figure and others left over. Cutting swaps the facets for their leftovers and
 * records the rim; pressing then moves the cut piece and builds walls from that rim. Overlays only
 * read the skin and return a new shell. Outlines must be convex, because the inside is whatever
 * lies on the inner side of all edges at once.
 */
#include "content/cars/bodywork/carving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sidestreet::content::bodywork {
namespace {

constexpr float kOnEdge = 2e-5f;      // m
constexpr float kPatternSize = 0.16f; // m of grille under one repeat of its texture

// The first corner alone decides which half of the car a facet belongs to. The 0.06 drops facets
// turned more than about 86.6 degrees from the viewer, whose projections are slivers. Scaling by
// the length makes the test independent of size, and a facet without area fails it.
bool Faces(View view, const Facet& facet) {
    if (view == View::Front && facet.corners[0].position.z < 0) return false;
    if (view == View::Rear && facet.corners[0].position.z > 0) return false;
    const Vec3 area = facet.AreaNormal();
    return glm::dot(area, TowardViewer(view)) > 0.06f * glm::length(area);
}

/// A convex outline, pushed through the car along a view.
class Punch {
public:
    // Anticlockwise order puts the inside on the left of every edge: along (1, 0) the inward
    // normal is (0, 1). Neighbouring points must differ, since an edge of no length has no
    // direction.
    Punch(View view, const Outline& outline) : view_(view) {
        const Outline points = Anticlockwise(outline);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 along = glm::normalize(points[(i + 1) % points.size()] - points[i]);
            const Vec2 inward{-along.y, along.x};
            edges_.emplace_back(inward, -glm::dot(inward, points[i]));
            low_ = glm::min(low_, points[i]);
            high_ = glm::max(high_, points[i]);
        }
    }

    /// The part of the facet inside, or nothing. The convex pieces that are left over go to `outside`.
    Row Inside(const Facet& facet, std::vector<Row>* outside = nullptr) const {
        // Each edge trims what the previous ones left, so the leftovers never overlap. When a
        // later edge rejects the facet, `outside` may already hold pieces; the caller must ignore
        // them and keep the whole facet.
        if (!MayTouch(facet)) return {};
        Row inside(facet.corners.begin(), facet.corners.end());
        for (const Vec3& edge : edges_) {
            // The tolerance keeps a facet that merely touches an edge from being split into
            // slivers.
            if (std::ranges::all_of(inside, [&](const Corner& c) { return Depth(edge, c) > -kOnEdge; })) continue;
            if (std::ranges::all_of(inside, [&](const Corner& c) { return Depth(edge, c) < kOnEdge; })) return {};
            if (outside) outside->push_back(Keep(inside, -edge));
            inside = Keep(inside, edge);
        }
        return inside;
    }

    // Both ends must lie on the same edge: a side that runs from one edge of the outline to
    // another crosses the hole and is no rim.
    bool OnRim(const Corner& a, const Corner& b) const {
        return std::ranges::any_of(
            edges_, [&](const Vec3& edge) { return std::max(Depth(edge, a), Depth(edge, b)) < 2 * kOnEdge; });
    }

private:
    float Depth(const Vec3& edge, const Corner& corner) const {
        return glm::dot(edge, Vec3{Flatten(view_, corner.position), 1.0f});
    }

    bool MayTouch(const Facet& facet) const {
        const Vec2 a = Flatten(view_, facet.corners[0].position), b = Flatten(view_, facet.corners[1].position),
                   c = Flatten(view_, facet.corners[2].position);
        const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        return low.x < high_.x && low.y < high_.y && high.x > low_.x && high.y > low_.y && Faces(view_, facet);
    }

    // Negating `edge` flips the sign of every depth, so the same routine yields the leftover half.
    // A convex polygon gains at most one corner per cut, hence the reserve.
    Row Keep(const Row& polygon, const Vec3& edge) const {
        Row kept;
        kept.reserve(polygon.size() + 1);
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            const float depth_a = Depth(edge, a), depth_b = Depth(edge, b);
            if (depth_a >= 0) kept.push_back(a);
            // Depths of 3 and -1 put the new corner 3 / 4 of the way from a to b. The signs differ
            // here, so the divisor cannot be zero.
            if ((depth_a >= 0) != (depth_b >= 0)) kept.push_back(Between(a, b, depth_a / (depth_a - depth_b)));
        }
        return kept;
    }

    View view_;
    std::vector<Vec3> edges_; // inward normal and offset
    Vec2 low_{std::numeric_limits<float>::max()};
    Vec2 high_{std::numeric_limits<float>::lowest()};
};

void ProjectPattern(Corner& corner, View view) {
    corner.uv = Flatten(view, corner.position) / kPatternSize;
}

Vec3 Unflatten(View view, Vec2 point) {
    if (view == View::Side) return {0.0f, point.y, point.x};
    if (view == View::Top) return {point.x, 0.0f, point.y};
    return {point, 0.0f};
}

/// Depends on the place alone, so that a figure stays whole where it crosses a crease.
Vec3 LiftAt(View view, Vec3 point) {
    // The core is a line along the car, so the lift points away from the body as well as toward
    // the viewer. The sum of the two directions times 0.6 has length 1.2 where they agree and 0.85
    // where they are square, so `lift` is a nominal height.
    const Vec3 core{0.0f, 0.4f, std::clamp(point.z, -1.3f, 1.3f)};
    return (glm::normalize(point - core) + TowardViewer(view)) * 0.6f;
}

/// `across` says how far, from -1 to 1, a point lies from the figure's middle. Metal is shaded as if it bulged there:
/// a flat mirror would show one dull colour.
Shell Overlay(const Shell& shell, View view, const Outline& outline, const Finish& finish, float lift,
              const std::function<Vec2(Vec2)>& across) {
    const Punch punch(view, outline);
    Shell overlay;
    for (const Facet& facet : shell) {
        Row inside = punch.Inside(facet);
        if (inside.empty()) continue;
        for (Corner& corner : inside) {
            // The pattern and the bulge are measured before the lift, which can also shift a
            // corner sideways in the drawing.
            ProjectPattern(corner, view);
            if (finish.surface == Surface::Metal) {
                corner.normal += Unflatten(view, across(Flatten(view, corner.position))) * 0.5f + kUp * 0.3f;
            }
            corner.position += LiftAt(view, corner.position) * lift;
        }
        AddPolygon(overlay, inside, {.finish = finish, .chart = facet.chart});
    }
    return overlay;
}

/// A wall from the skin's edge `a`–`b` up to its moved copy, as a dark opening framed by a lip. `closed_a` and
/// `closed_b` tell whether the lip also runs up that end, where the mouth meets a side wall.
void AddMouth(Shell& shell, const std::array<Vec3, 4>& wall, Vec3 outward, Facet like, float lip, bool closed_a,
              bool closed_b) {
    // u runs along the skin's edge and v from the skin to the moved copy.
    const auto at = [&](float u, float v) {
        return glm::mix(glm::mix(wall[0], wall[1], u), glm::mix(wall[3], wall[2], u), v);
    };
    const float width = glm::distance(wall[0], wall[1]);
    const float height = std::min(glm::distance(wall[0], wall[3]), glm::distance(wall[1], wall[2]));
    // The two lips take 2.4 times `lip` of the height, so a lower wall has no useful opening left
    // and stays plain. The width test also guards the divisions below.
    if (width < kOnEdge || height < 3 * lip) return AddFlat(shell, {wall.begin(), wall.end()}, outward, like);

    // The cap of 0.3 leaves at least 0.4 of a narrow wall open when both ends are closed.
    const float u0 = closed_a ? std::min(lip / width, 0.3f) : 0.0f, u1 = closed_b ? 1 - std::min(lip / width, 0.3f) : 1;
    // A lip of 0.012 on a wall 0.08 high gives v0 = 0.15 and v1 = 0.79.
    const float v0 = lip / height, v1 = 1 - 1.4f * lip / height; // the upper lip is the heavier, as on a pressing
    const std::array<Vec2, 4> outer{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, inner{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        // With a lip of 0 the inner frame equals the outer one, every strip is skipped and the
        // dark panel fills the wall.
        if (glm::distance(outer[i], inner[i]) + glm::distance(outer[j], inner[j]) < 1e-6f) continue;
        AddFlat(shell,
                {at(outer[i].x, outer[i].y), at(outer[j].x, outer[j].y), at(inner[j].x, inner[j].y),
                 at(inner[i].x, inner[i].y)},
                outward, like);
    }
    like.finish = kVoid;
    AddFlat(shell, {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, outward, like);
}

} // namespace

Vec2 Flatten(View view, Vec3 point) {
    if (view == View::Side) return {point.z, point.y};
    if (view == View::Top) return {point.x, point.z};
    return {point.x, point.y};
}

Vec3 TowardViewer(View view) {
    // Indexed by the value of View, so the order must match the enum.
    constexpr std::array<Vec3, 4> kDirections{Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    return kDirections[static_cast<int>(view)];
}

std::optional<Corner> Probe(const Shell& shell, View view, Vec2 point) {
    // A pin 1 mm square stands in for the point, as clipping needs an outline with area. The
    // corner returned may therefore lie up to 0.7 mm from it in the drawing.
    const Punch pin(view, Rectangle(point.x - 5e-4f, point.y - 5e-4f, point.x + 5e-4f, point.y + 5e-4f));
    std::optional<Corner> nearest;
    for (const Facet& facet : shell) {
        const Row hit = pin.Inside(facet);
        if (hit.empty()) continue;
        if (!nearest || glm::dot(hit[0].position - nearest->position, TowardViewer(view)) > 0) nearest = hit[0];
    }
    return nearest;
}

// Takes facets at any depth that face the view, not just the nearest. Where the shell itself ends
// inside the outline no rim is recorded, so Emboss builds no wall there.
Cutting Cut(Shell& shell, View view, const Outline& outline) {
    const Punch punch(view, outline);
    Cutting cutting;
    Shell offcuts;
    std::vector<Row> outside;
    // The leftovers wait in `offcuts`, because appending to the shell while erase_if walks it
    // would invalidate the walk.
    std::erase_if(shell, [&](const Facet& facet) {
        outside.clear();
        const Row inside = punch.Inside(facet, &outside);
        if (inside.empty()) return false;
        AddPolygon(cutting.piece, inside, facet);
        for (const Row& polygon : outside) AddPolygon(offcuts, polygon, facet);
        for (std::size_t i = 0; i < inside.size(); ++i) {
            const Corner &a = inside[i], &b = inside[(i + 1) % inside.size()];
            if (punch.OnRim(a, b)) cutting.rim.push_back({a, b});
        }
        return true;
    });
    Append(shell, offcuts);
    return cutting;
}

Shell Decal(const Shell& shell, View view, const Outline& outline, const Finish& finish, float lift) {
    const Vec2 center = CenterOf(outline);
    Vec2 reach{0.0f};
    // Half the extent on each axis: with a reach of 0.2 m, a point 0.1 m from the centre gives
    // 0.5.
    for (const Vec2& point : outline) reach = glm::max(reach, glm::abs(point - center));
    return Overlay(shell, view, outline, finish, lift, [=](Vec2 point) { return (point - center) / reach; });
}

Shell Stroke(const Shell& shell, View view, const Outline& path, float width, const Finish& finish, float lift) {
    // The path needs two points or more, and neighbours must differ. It counts as closed only if
    // its last point repeats the first exactly.
    const std::size_t last = path.size() - 1;
    const bool closed = path.front() == path.back();
    const auto side_of = [&](std::size_t segment) {
        const Vec2 along = glm::normalize(path[segment + 1] - path[segment]);
        return Vec2{-along.y, along.x};
    };
    const auto mitre_at = [&](std::size_t i) {
        const Vec2 before = side_of(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec2 after = side_of(i < last ? i : closed ? 0 : last - 1);
        // Scales the summed sides so that the band keeps its width round a bend: at a right angle
        // the offset is 0.71 of the width, half a width from either segment. The floor of 0.3
        // stops sharp turns from growing long spikes.
        return (before + after) * (0.5f * width / std::max(1.0f + glm::dot(before, after), 0.3f));
    };
    Shell stroke;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 from = mitre_at(i), to = mitre_at(i + 1);
        // Neighbouring bands share their mitred ends, so they meet without a gap.
        const Outline band{path[i] - from, path[i + 1] - to, path[i + 1] + to, path[i] + from};
        const Vec2 side = side_of(i);
        Append(stroke, Overlay(shell, view, band, finish, lift,
                               [&](Vec2 point) { return side * glm::dot(point - path[i], side) / (0.5f * width); }));
    }
    return stroke;
}

// `height` and `wall` must be set, as calling an empty std::function throws; `mouth` may be empty.
void Emboss(Shell& shell, View view, const Outline& outline, const Relief& relief) {
    Cutting cutting = Cut(shell, view, outline);
    if (cutting.piece.empty()) return;
    const Vec2 center = CenterOf(outline);

    // Walls and piece both use this on unmoved skin points, which is what makes their edges meet.
    // A taper of 0.08 draws a point 0.5 m from the centre in by 0.04 m.
    const auto moved = [&](Vec3 point) {
        return point + TowardViewer(view) * relief.height(point) +
               Unflatten(view, center - Flatten(view, point)) * relief.taper;
    };

    // The walls of a hollow are seen from within and face the centre; those of a raised piece face
    // away from it. A rim edge that is tiny or runs along the view has no usable direction and
    // gets no wall.
    const auto outward_of = [&](const Corner& a, const Corner& b) -> std::optional<Vec3> {
        const Vec3 middle = (a.position + b.position) * 0.5f;
        const Vec3 inward = Unflatten(view, center - Flatten(view, middle));
        const Vec3 facing = relief.height(middle) < 0 ? inward : -inward;
        const Vec3 square = glm::cross(b.position - a.position, TowardViewer(view));
        if (glm::length(square) < kOnEdge) return std::nullopt;
        return glm::normalize(glm::dot(square, facing) < 0 ? -square : square);
    };
    // How far the mouth reaches from the middle: there it meets the side walls, and its lip turns up.
    float mouth_reach = 0.0f;
    for (const auto& [a, b] : cutting.rim) {
        const std::optional<Vec3> outward = outward_of(a, b);
        if (!outward || !relief.mouth || !relief.mouth(*outward)) continue;
        for (const Corner& end : {a, b}) {
            mouth_reach = std::max(mouth_reach, glm::length(Flatten(view, end.position) - center));
        }
    }
    // Facet borders partway along the mouth lie nearer the centre and stay open, so the lip runs
    // on across them.
    const auto at_reach = [&](const Corner& end) {
        return glm::length(Flatten(view, end.position) - center) > mouth_reach - 1e-4f;
    };

    // Serves as the template for all walls; only its finish changes from edge to edge.
    Facet wall = cutting.piece.front();
    for (const auto& [a, b] : cutting.rim) {
        const std::optional<Vec3> outward = outward_of(a, b);
        if (!outward) continue;
        wall.finish = relief.wall(*outward);
        const std::array<Vec3, 4> quad{a.position, b.position, moved(b.position), moved(a.position)};
        if (relief.mouth && relief.mouth(*outward)) {
            AddMouth(shell, quad, *outward, wall, relief.lip, at_reach(a), at_reach(b));
        } else {
            AddFlat(shell, {quad.begin(), quad.end()}, *outward, wall);
        }
    }
    // Comes after the walls, which take their template from the piece.
    for (Facet& facet : cutting.piece) {
        facet.finish = relief.face;
        for (Corner& corner : facet.corners) {
            corner.position = moved(corner.position);
            ProjectPattern(corner, view);
        }
    }
    Append(shell, cutting.piece);
}

} // namespace sidestreet::content::bodywork
