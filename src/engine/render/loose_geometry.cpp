#include "engine/render/loose_geometry.h"

#include <array>

#include "engine/render/frame.h"
#include "engine/render/particles.h"
#include "engine/render/skid_marks.h"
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

void AddQuad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// An item for the indices from `first` on, if there are any.
void AddItem(Frame& frame, std::size_t first, Material material, DrawLayer layer, float distance) {
    if (frame.loose.indices.size() == first) return;
    frame.items.push_back(
        {.run = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(frame.loose.indices.size() - first)},
         .material = &frame.loose_materials.emplace_back(std::move(material)),
         .layer = layer,
         .distance = distance});
}

/// From a sprite's middle to its top edge and to its right edge, in the camera's plane.
std::pair<Vec2, Vec2> SpriteAxes(float radius, float degrees, Vec2 streak) {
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
        const float size = Lerp(settings.start_size, settings.end_size, life * (2.0f - life)) * particle.scale;
        const Vec3 center = space.position + space.rotation * particle.position;
        const float depth = glm::dot(center - view.position, view.rotation * kForward);
        if (size >= depth * picture_height * kLargestSprite || !frustum.Touches({center - size, center + size}))
            continue;

        Color color = Lerp(settings.birth_color, settings.death_color, life) * particle.tint;
        if (life < settings.fade_in) color.a *= life / settings.fade_in;
        color.a *= 1.0f - glm::smoothstep(kLargestClearSprite, kLargestSprite, size / (depth * picture_height));
        const Vec3 travel = glm::conjugate(view.rotation) * space.rotation * particle.velocity * settings.streak;
        const auto [up, right] = SpriteAxes(size * 0.5f, particle.angle, Vec2{travel});
        const auto corner = [&, up = up, right = right](float u, float v) {
            const Vec2 offset = right * (u * 2.0f - 1.0f) + up * (v * 2.0f - 1.0f);
            return Vertex{center + view.rotation * Vec3{offset, 0.0f}, kUp, {u, v}, color};
        };
        AddQuad(frame.loose, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    AddItem(frame, first,
            {.shading = settings.additive ? Shading::Additive : Shading::Blended, .texture = settings.texture},
            DrawLayer::Transparent, glm::distance(effect.node().position(), view.position));
}

void AddToFrame(const SkidMarks& marks, const Frustum& frustum, Frame& frame) {
    const int first_to_go = marks.EndIndex() - SkidMarks::kCapacity;
    const auto edge = [&](int index, float side) {
        const SkidMarks::Mark& mark = marks.At(index);
        const float age_fade = Clamp01(static_cast<float>(index - first_to_go) / kFadingMarks);
        const float far_fade =
            Clamp01(4.0f - 4.0f * glm::distance(mark.position, frame.view.position) / kSkidMarkDistance);
        return Vertex{.position = mark.position + mark.normal * kSkidMarkLift + mark.half_width * side,
                      .color = kRubber.WithAlpha(mark.opacity * age_fade * far_fade)};
    };
    const std::size_t first = frame.loose.indices.size();
    for (int index = marks.FirstIndex(); index < marks.EndIndex(); ++index) {
        const SkidMarks::Mark& mark = marks.At(index);
        if (mark.previous < marks.FirstIndex()) continue;
        const Vec3 start = marks.At(mark.previous).position;
        const Bounds span{glm::min(start, mark.position) - marks.width, glm::max(start, mark.position) + marks.width};
        if (frame.view.DistanceTo(span) > kSkidMarkDistance || !frustum.Touches(span)) continue;
        AddQuad(frame.loose, {edge(mark.previous, -1), edge(index, -1), edge(index, 1), edge(mark.previous, 1)});
    }
    AddItem(frame, first, {.shading = Shading::Blended}, DrawLayer::Ground, kSkidMarkDistance);
}

} // namespace sidestreet
