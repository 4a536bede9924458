/*
 * Builds particles, skid marks and sun shadows as world-space triangles in the one mesh
 * `frame.loose`. An `AddToFrame` overload notes how long the index list is, appends quads for what
 * passes its tests, and then calls `AddItem`, which turns the indices added since into one draw
 * item. Nothing else may append to that mesh in between, or its triangles would join the item.
 * Fading lives in the vertex colours, so a whole effect shares one material.
 */
#include "engine/render/loose_geometry.h"

#include <algorithm>
#include <array>

#include "engine/render/frame.h"
#include "engine/render/grounding.h"
#include "engine/render/particles.h"
#include "engine/render/skid_marks.h"
#include "engine/render/sun_shadow.h"
#include "engine/scene/node.h"

namespace sidestreet {
namespace {

// A sprite fades out between these shares of the picture's height: one that fills the view would blind the driver,
// and costs as much to draw as the whole city.
constexpr float kLargestClearSprite = 0.45f;
constexpr float kLargestSprite = 0.8f;

constexpr float kSkidMarkDistance = 90.0f; // m
constexpr float kSkidMarkLift = 0.03f;     // m, to clear the road's own markings
constexpr float kFadingMarks = 128.0f;     // the oldest, once they are about to be replaced
constexpr Color kRubber = Color::Grey(0.03f);

constexpr float kShadowDistance = 110.0f; // m
constexpr float kShadowSoftness = 0.16f;  // m over which an edge fades

Material MaterialOf(const ParticleSettings& settings) {
    return {.shading = settings.additive ? Shading::Additive : Shading::Blended, .texture = settings.texture};
}

/// Anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // Callers must pass at least one point, as each half ends by removing one.
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair{point.x, point.y}; });
    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            // Drops the last point unless the path turns left there, so points in line and
            // duplicates go too: after (0, 0) and (1, 0), a point at (2, 0) gives a cross product
            // of 0 and removes (1, 0). Counting from `start` keeps the second half from eating
            // into the first.
            while (hull.size() >= start + 2) {
                const Vec2 edge = hull.back() - hull[hull.size() - 2], onward = point - hull.back();
                if (edge.x * onward.y > edge.y * onward.x) break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back(); // the other half starts with it
        std::ranges::reverse(points);
    }
    return hull;
}

void AddQuad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// An item for the indices from `first` on, if there are any.
void AddItem(Frame& frame, std::size_t first, Material material, DrawLayer layer, float distance, bool soft = false) {
    if (frame.loose.indices.size() == first) return;
    // The item points at its material inside `loose_materials`, so that container must not move
    // its elements as it grows.
    frame.items.push_back(
        {.run = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(frame.loose.indices.size() - first)},
         .material = &frame.loose_materials.emplace_back(std::move(material)),
         .layer = layer,
         .distance = distance,
         .soft = soft});
}

/// From a sprite's middle to its top edge and to its right edge, in the camera's plane.
std::pair<Vec2, Vec2> SpriteAxes(float radius, float degrees, Vec2 streak) {
    // A streak replaces the angle: with radius 0.1 and a streak 0.4 long, the half length is 0.3
    // and the half width stays 0.1. Very short ones fall through, as they give no dependable
    // direction.
    if (const float length = glm::length(streak); length > 1e-4f) {
        const Vec2 along = streak / length;
        return {along * (radius + length * 0.5f), Vec2{along.y, -along.x} * radius};
    }
    const Vec2 up = Vec2{std::sin(Radians(degrees)), std::cos(Radians(degrees))} * radius;
    return {up, {up.y, -up.x}};
}

} // namespace

void AddToFrame(const ParticleEffect& effect, const Frustum& frustum, Frame& frame) {
    const ParticleSettings& settings = effect.settings;
    const View& view = frame.view;
    const Pose space = settings.follows_node ? effect.node().pose() : Pose{};
    const float picture_height = 2.0f * std::tan(Radians(view.field_of_view) * 0.5f); // one metre ahead
    const std::size_t first = frame.loose.indices.size();

    for (const ParticleEffect::Particle& particle : effect.Particles()) {
        const float life = particle.age / particle.lifetime;
        // Eases out: half way through its life a particle has made 75% of its change in size.
        const float size = Lerp(settings.start_size, settings.end_size, life * (2.0f - life)) * particle.scale;
        const Vec3 center = space.position + space.rotation * particle.position;
        const float depth = glm::dot(center - view.position, view.rotation * kForward);
        // At a 60° field of view the picture is 2.31 m high at a depth of 2 m, so a sprite starts
        // to fade at 1.04 m and is dropped from 1.85 m. The same test drops what is level with the
        // camera or behind it, where depth is not positive, before the division below.
        if (size >= depth * picture_height * kLargestSprite || !frustum.Touches({center - size, center + size}))
            continue;

        Color color = Lerp(settings.birth_color, settings.death_color, life) * particle.tint;
        if (life < settings.fade_in) color.a *= life / settings.fade_in;
        color.a *= 1.0f - glm::smoothstep(kLargestClearSprite, kLargestSprite, size / (depth * picture_height));
        // Turned into the camera's axes, where dropping z leaves the part of the motion that shows
        // in the picture.
        const Vec3 travel = glm::conjugate(view.rotation) * space.rotation * particle.velocity * settings.streak;
        const auto [up, right] = SpriteAxes(size * 0.5f, particle.angle, Vec2{travel});
        const auto corner = [&, up = up, right = right](float u, float v) {
            const Vec2 offset = right * (u * 2.0f - 1.0f) + up * (v * 2.0f - 1.0f);
            return Vertex{center + view.rotation * Vec3{offset, 0.0f}, kUp, {u, v}, color};
        };
        AddQuad(frame.loose, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    AddItem(frame, first, MaterialOf(settings), DrawLayer::Transparent,
            glm::distance(effect.node().position(), view.position), !settings.additive);
}

void AddToFrame(const SkidMarks& marks, const Frustum& frustum, Frame& frame) {
    // A mark at this index has no opacity left, and the ramp ends 128 marks later: one 32 places
    // newer shows at a quarter. The index is negative until the list has filled up once.
    const int first_to_go = marks.EndIndex() - SkidMarks::kCapacity;
    const auto edge = [&](int index, float side) {
        const SkidMarks::Mark& mark = marks.At(index);
        const float age_fade = Clamp01(static_cast<float>(index - first_to_go) / kFadingMarks);
        // Full up to 67.5 m, half at 78.75 m, gone at 90 m.
        const float far_fade =
            Clamp01(4.0f - 4.0f * glm::distance(mark.position, frame.view.position) / kSkidMarkDistance);
        return Vertex{.position = mark.position + mark.normal * kSkidMarkLift + mark.half_width * side,
                      .color = kRubber.WithAlpha(mark.opacity * age_fade * far_fade)};
    };
    const std::size_t first = frame.loose.indices.size();
    for (int index = marks.FirstIndex(); index < marks.EndIndex(); ++index) {
        const SkidMarks::Mark& mark = marks.At(index);
        // A strip needs the mark before it, which may have been replaced already.
        if (mark.previous < marks.FirstIndex()) continue;
        const Vec3 start = marks.At(mark.previous).position;
        const Bounds span{glm::min(start, mark.position) - marks.width, glm::max(start, mark.position) + marks.width};
        if (frame.view.DistanceTo(span) > kSkidMarkDistance || !frustum.Touches(span)) continue;
        AddQuad(frame.loose, {edge(mark.previous, -1), edge(index, -1), edge(index, 1), edge(mark.previous, 1)});
    }
    AddItem(frame, first, {.shading = Shading::Blended}, DrawLayer::Ground, kSkidMarkDistance);
}

void AddToFrame(const SunShadow& shadow, const Frustum& frustum, Frame& frame) {
    const Lighting& lighting = frame.lighting;
    const float distance = glm::distance(shadow.node().position(), frame.view.position);
    if (lighting.sun_shadow.a <= 0.0f || distance > kShadowDistance || shadow.corners.empty()) return;
    const Grounding grounding{shadow.node(), lighting.ground_height};
    const float ground = grounding.transform[3].y;

    std::vector<Vec2> points;
    Bounds bounds;
    for (const Vec3& corner : shadow.corners) {
        const Vec3 point = TransformPoint(grounding.transform, corner);
        // Slides the corner along the sunbeam to the ground: with `to_sun` (0.6, 0.8, 0), one 2 m
        // up lands 1.5 m away from the sun.
        const Vec3 cast = point - lighting.to_sun * ((point.y - ground) / lighting.to_sun.y);
        points.emplace_back(cast.x, cast.z);
        bounds.Include(cast);
    }
    // A sun on the horizon makes the division above yield infinite positions, and such a shadow is
    // dropped here, before the hull is sorted.
    if (!IsFinite(bounds.size()) || !frustum.Touches(bounds) || frame.horizon.Hides(bounds)) return;

    const std::vector<Vec2> hull = ConvexHull(std::move(points));
    const float opacity = grounding.opacity * Clamp01(4.0f - 4.0f * distance / kShadowDistance);
    const Color dark = lighting.sun_shadow.WithAlpha(lighting.sun_shadow.a * opacity);
    // Moves a hull point 8 cm out or in, square to the averaged direction of its two edges. As the
    // hull runs anticlockwise, side 1 lies outside, where the alpha is 0. Indices wrap, so `i` may
    // equal the hull's size.
    const auto rim = [&](std::size_t i, float side) {
        const Vec2 point = hull[i % hull.size()];
        const Vec2 along = Normalized(Normalized(hull[(i + 1) % hull.size()] - point) +
                                      Normalized(point - hull[(i + hull.size() - 1) % hull.size()]));
        const Vec2 moved = point + Vec2{along.y, -along.x} * (side * kShadowSoftness * 0.5f);
        return Vertex{.position = {moved.x, ground, moved.y}, .color = side > 0.0f ? dark.WithAlpha(0.0f) : dark};
    };
    const std::size_t first = frame.loose.indices.size();
    const auto hub = static_cast<std::uint32_t>(frame.loose.vertices.size());
    for (std::uint32_t i = 0; i < hull.size(); ++i) {
        AddQuad(frame.loose, {rim(i, -1), rim(i, 1), rim(i + 1, 1), rim(i + 1, -1)});
        // Quad `i` has its inner corners at `hub + 4i` and `hub + 4i + 3`, and a fan from the
        // first of them fills the middle. With four hull points the triangles are (0, 4, 7), (0,
        // 8, 11) and (0, 12, 15) from the hub; the last is empty, because vertex 15 lies on the
        // hub.
        if (i > 0) frame.loose.indices.insert(frame.loose.indices.end(), {hub, hub + i * 4, hub + i * 4 + 3});
    }
    AddItem(frame, first, {.shading = Shading::SunShadow}, DrawLayer::Ground, distance);
}

} // namespace sidestreet
