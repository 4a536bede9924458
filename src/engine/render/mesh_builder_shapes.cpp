/*
 * Makes shapes in two ways: flat outlines are cut into triangles by Polygon, and rings of points
 * are joined into a surface by Skin. Cylinder goes through Loft and Ellipsoid through Lathe; these
 * two and Tube hand their rings to Skin. Skin works in a builder of its own, without transform or
 * colour, and has WithNormals shade the surface. AppendRuns then brings the result into the
 * calling builder, which is where its transform, colour, uv area and submesh apply.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/mesh_builder.h"

namespace sidestreet {
namespace {

constexpr float kFullTurn = 2.0f * kPi;

using Ring = std::vector<Vec3>;

/// Twice the outline's area, pointing to the side from which it runs clockwise.
Vec3 AreaVector(const Ring& outline) {
    // Adds up a fan of triangles from the first point. Where the outline is hollow the cross
    // products point the other way and subtract, so the sum holds for outlines that are not
    // convex. Fewer than three points give zero.
    Vec3 sum{0.0f};
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum;
}

Vec3 Middle(const Ring& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3{0.0f}) / static_cast<float>(ring.size());
}

Vec3 Perpendicular(Vec3 axis) {
    // Seen from the side that a level `axis` points to, this is the direction to the right. Close
    // to vertical, the cross product with up would shrink toward zero, so right takes its place.
    return glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.95f ? kUp : kRight));
}

/// Runs left to right seen from outside, with `axis` up.
Ring Circle(Vec3 center, Vec3 axis, Vec3 side, float radius, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(sides);
        // `side` and `axis` must be unit vectors at right angles. With axis up and side +x, four
        // sides give +x, +z, -x, -z. The first point is not repeated at the end; Skin closes the
        // ring.
        ring.push_back(center + (side * std::cos(angle) + glm::cross(side, axis) * std::sin(angle)) * radius);
    }
    return ring;
}

/// Cuts ears off an outline that runs clockwise seen from `normal`'s side.
std::vector<std::array<int, 3>> Triangulate(const Ring& points, Vec3 normal) {
    // Positive when a, b, c run clockwise seen from the normal's side, negative at a hollow
    // corner.
    const auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(points[b] - points[a], points[c] - points[a]), normal);
    };
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // `misses` counts the corners refused since the last cut. A whole round of refusals ends the
    // loop with the triangles found so far, so an outline that crosses itself cannot hang it. A
    // square 0, 1, 2, 3 gives {3, 0, 1}, then {3, 1, 2}.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto inside = [&](int p) {
            // Points that coincide with a corner do not block the ear, or an outline that visits
            // one position twice could get stuck there.
            const bool corner = points[p] == points[a] || points[p] == points[b] || points[p] == points[c];
            return !corner && turn(a, b, p) >= 0.0f && turn(b, c, p) >= 0.0f && turn(c, a, p) >= 0.0f;
        };
        const float area = turn(a, b, c);
        if (area < 0.0f || (area > 0.0f && std::ranges::any_of(left, inside))) {
            ++at;
            ++misses;
            continue;
        }
        // A corner without area, on a straight line or a doubled point, is dropped without a
        // triangle.
        if (area > 0.0f) triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

// Lays the rings out as a grid of vertices, one row per ring, and fills each cell with two
// triangles. Needs at least two rings of equal size and two columns, because the uvs divide by one
// less than each count.
Mesh Skin(const std::vector<Ring>& rings, bool closed, bool reversed, float crease_degrees) {
    const std::size_t points = rings.front().size();
    const std::size_t columns = closed ? points + 1 : points;
    MeshBuilder skin;
    // A closed ring has one extra column that repeats its first point, so that u can reach 1 there
    // while it is 0 at the start. With 8 points there are 9 columns, and vertex 17 is ring 1,
    // column 8: point 0 again, with u = 1.
    const auto position = [&](std::size_t vertex) { return rings[vertex / columns][vertex % columns % points]; };
    for (std::size_t vertex = 0; vertex < rings.size() * columns; ++vertex)
        skin.AddVertex(position(vertex), kUp,
                       Vec2{vertex % columns, vertex / columns} / Vec2{columns - 1, rings.size() - 1});
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        // Where a ring shrinks to a point, as at the pole of an ellipsoid, one triangle of each
        // cell collapses and is left out. The test is for exact equality.
        if (position(a) == position(b) || position(b) == position(c) || position(c) == position(a)) return;
        skin.AddTriangle(a, reversed ? c : b, reversed ? b : c);
    };
    for (std::size_t vertex = 0; vertex < (rings.size() - 1) * columns; ++vertex) {
        // The last column has no neighbour to its right.
        if (vertex % columns == columns - 1) continue;
        add(vertex, vertex + columns, vertex + columns + 1);
        add(vertex, vertex + columns + 1, vertex + 1);
    }
    // The up normals above are placeholders. WithNormals matches corners by position, so shading
    // also blends across the seam of a closed ring.
    return WithNormals(skin.ToMesh(), crease_degrees);
}

} // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const std::uint32_t first = AddVertex(a, normal, {0.0f, 0.0f});
    AddVertex(b, normal, {0.5f, 1.0f});
    AddVertex(c, normal, {1.0f, 0.0f});
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 bottom_left, Vec3 top_left, Vec3 top_right, Vec3 bottom_right) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide or the corners are not quite in one plane.
    const Vec3 normal = glm::cross(top_right - bottom_left, bottom_right - top_left);
    const std::uint32_t first = AddVertex(bottom_left, normal, {0.0f, 0.0f});
    AddVertex(top_left, normal, {0.0f, 1.0f});
    AddVertex(top_right, normal, {1.0f, 1.0f});
    AddVertex(bottom_right, normal, {1.0f, 0.0f});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshBuilder::Floor(Vec3 center, Vec2 size) {
    Box(center, {size.x, 0.0f, size.y}, kTopFace);
}

void MeshBuilder::Polygon(const std::vector<Vec3>& outline, Vec3 outward) {
    Ring points = outline;
    if (glm::dot(AreaVector(points), outward) < 0.0f) std::ranges::reverse(points);
    const Vec3 area = AreaVector(points);
    // Written as a negation so that NaN is turned away along with zero. An outline with area has
    // extent along both axes, which the division by the span's size below relies on.
    if (!(glm::length(area) > 0.0f)) return;
    const Vec3 normal = glm::normalize(area);

    // The uv area is stretched over the outline: upright on a wall, along x and z on a floor.
    const Vec3 u_axis = std::abs(normal.y) < 0.95f ? Perpendicular(normal) : kRight;
    const Vec3 v_axis = glm::cross(u_axis, normal);
    const auto flat = [&](Vec3 point) { return Vec2{glm::dot(point, u_axis), glm::dot(point, v_axis)}; };
    Area span{flat(points[0]), flat(points[0])};
    for (const Vec3& point : points) span = {glm::min(span.min, flat(point)), glm::max(span.max, flat(point))};

    const std::uint32_t first = VertexCount();
    for (const Vec3& point : points) AddVertex(point, normal, (flat(point) - span.min) / span.Size());
    for (const auto& [a, b, c] : Triangulate(points, normal)) AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, unsigned faces) {
    struct Face {
        unsigned flag;
        Vec3 out, right, up;
    };
    // `right` and `up` are as seen from in front of the face, which is how Quad wants its corners.
    static const Face kFaces[] = {
        {kLeftFace, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},   {kRightFace, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {kBottomFace, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {kTopFace, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {kBackFace, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},    {kFrontFace, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    };
    const Vec3 half = size * 0.5f;
    for (const Face& face : kFaces) {
        if (!(faces & face.flag)) continue;
        // Multiplying by `half` picks out the half size along each direction. For size (2, 4, 6)
        // the right face has its middle at x + 1, and reaches 3 along z and 2 along y.
        const Vec3 middle = center + face.out * half, right = face.right * half, up = face.up * half;
        Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
    }
}

void MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // A bevel of half the box or more would turn the faces inside out, so at least a hundredth of
    // the size stays flat. With size 2, a bevel of 0.1 leaves 0.9 and one of 1.5 leaves 0.01.
    const Vec3 inner = glm::max(half - bevel, half * 0.01f);
    // The corner of the face across `axis` that lies toward `signs`.
    const auto corner = [&](Vec3 signs, int axis) {
        Vec3 point = inner;
        point[axis] = half[axis];
        return center + point * signs;
    };
    const auto signs = [](int axis, float along, float next, float last) {
        Vec3 result;
        result[axis] = along;
        result[(axis + 1) % 3] = next;
        result[(axis + 2) % 3] = last;
        return result;
    };
    for (const float s : {-1.0f, 1.0f}) {
        for (int axis = 0; axis < 3; ++axis) {
            Polygon({corner(signs(axis, s, -1, -1), axis), corner(signs(axis, s, -1, 1), axis),
                     corner(signs(axis, s, 1, 1), axis), corner(signs(axis, s, 1, -1), axis)},
                    signs(axis, s, 0, 0));
            for (const float t : {-1.0f, 1.0f}) {
                // The edge runs along `axis`, between the faces across the other two axes. In low
                // + high the part along the edge cancels, which leaves the diagonal that points
                // outward.
                const Vec3 low = signs(axis, -1, s, t), high = signs(axis, 1, s, t);
                const int next = (axis + 1) % 3, last = (axis + 2) % 3;
                Polygon({corner(low, next), corner(high, next), corner(high, last), corner(low, last)}, low + high);
            }
        }
        for (const Vec3& to : {Vec3{s, -1, -1}, Vec3{s, -1, 1}, Vec3{s, 1, -1}, Vec3{s, 1, 1}})
            Polygon({corner(to, 0), corner(to, 1), corner(to, 2)}, to);
    }
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides, bool caps) {
    // `from` and `to` must differ, or there is no axis to normalise.
    const Vec3 axis = glm::normalize(to - from);
    const Vec3 side = Perpendicular(axis);
    // Below a crease of 130 degrees even three sides, whose walls meet at 120, look round. The
    // caps have vertices of their own, so the rims stay sharp; at the tip of a cone the cap has no
    // area and Polygon skips it.
    Loft({Circle(from, axis, side, from_radius, sides), Circle(to, axis, side, to_radius, sides)},
         {.caps = caps, .crease_degrees = 130.0f});
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = 0.5f * kFullTurn * static_cast<float>(i) / static_cast<float>(rings);
        // The sine of a rounded pi is not quite 0, and Skin leaves out collapsed triangles only if
        // the points match exactly. Four rings give (0, -1), (0.71, -0.71), (1, 0), (0.71, 0.71),
        // (0, 1).
        profile.emplace_back(i == rings ? 0.0f : std::sin(angle), -std::cos(angle));
    }
    Push(center, Quat{}, radii);
    Lathe(profile, sides, 130.0f);
    Pop();
}

void MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    if (path.size() < 2) return;
    std::vector<Ring> rings;
    Vec3 side = Perpendicular(glm::normalize(path[1] - path[0]));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3{0.0f};
        const Vec3 after = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : Vec3{0.0f};
        // At a joint the ring faces halfway between the two directions; at either end there is
        // only one. Neighbouring points must differ, and the path must not double straight back,
        // or there is nothing to normalise.
        const Vec3 axis = glm::normalize(before + after);
        side = glm::normalize(side - axis * glm::dot(side, axis)); // carried along, so that the pipe does not twist
        rings.push_back(Circle(path[i], axis, side, radius, sides));
    }
    AppendRuns(Skin(rings, true, false, 130.0f), false, true);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, float crease_degrees) {
    if (profile.size() < 2) return;
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(Circle({0.0f, point.y, 0.0f}, kUp, kRight, point.x, sides));
    AppendRuns(Skin(rings, true, false, crease_degrees), false, true);
}

void MeshBuilder::Loft(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options) {
    if (rings.size() < 2 || rings.front().size() < 2) return;
    float handedness = 0.0f;
    // Compares the side from which the rings run clockwise with the way they advance, weighted by
    // area and distance over the whole loft. Circles made by Circle around the direction of
    // advance come out negative and keep their order; a positive sum has Skin swap the corners.
    // Open rings leave it at 0 and are taken as they run.
    for (std::size_t i = 1; options.closed && i < rings.size(); ++i)
        handedness +=
            glm::dot(AreaVector(rings[i - 1]) + AreaVector(rings[i]), Middle(rings[i]) - Middle(rings[i - 1]));
    AppendRuns(Skin(rings, options.closed, handedness > 0.0f, options.crease_degrees), false, true);
    if (options.closed && options.caps) {
        // Turns both area vectors to face out of the ends: against the advance at the first ring,
        // along it at the last.
        const float forward = handedness > 0.0f ? 1.0f : -1.0f;
        Polygon(rings.front(), AreaVector(rings.front()) * -forward);
        Polygon(rings.back(), AreaVector(rings.back()) * forward);
    }
}

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float bottom, float top, unsigned faces) {
    Ring low, high;
    for (const Vec2& point : outline) {
        low.emplace_back(point.x, bottom, point.y);
        high.emplace_back(point.x, top, point.y);
    }
    // Loft would face the walls outward in either case, but u would run right to left. Both rings
    // are reversed, so that their points still pair up.
    if (AreaVector(low).y > 0.0f) {
        std::ranges::reverse(low);
        std::ranges::reverse(high);
    }
    // Any one side flag brings all the walls. Corners of a 24-sided outline turn by 15 degrees and
    // blend; those of an octagon turn by 45 and stay crisp.
    if (faces & kSideFaces) Loft({low, high}, {.crease_degrees = 25.0f});
    if (faces & kTopFace) Polygon(high, kUp);
    if (faces & kBottomFace) Polygon(low, -kUp);
}

} // namespace sidestreet
