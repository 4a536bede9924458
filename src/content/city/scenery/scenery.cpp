/*
 * Turns shapes and props given in a local frame into world-space batches, one for each pair of
 * surface and range. Draw opens a batch on first use and the shape helpers go through it, while
 * Place sorts props into batches, loose props and solid walls. EndBlock must follow the last shape
 * of a block, because Finish hands over closed blocks only. Clear circles outlast a block, but
 * affect only props placed after them.
 */
#include "content/city/scenery/scenery.h"

namespace sidestreet::content::city {
namespace {

float MetresPerRepeat(Surface ground) {
    switch (ground) {
        case Surface::Asphalt:
            return 14;
        case Surface::Paving:
            return 6;
        case Surface::Cobbles:
        case Surface::Pavers:
            return 4;
        default:
            return 22;
    }
}

} // namespace

// Transform, colour and texture area stay set on the batch until the next Draw for it, so call
// this afresh after SetFrame. The reference holds while other batches are added, as map entries do
// not move, but ends with EndBlock.
MeshBuilder& SceneryBuilder::Draw(Surface surface, Range range, Color color, const Area& uv) {
    const Pose pose = frame_.ToPose();
    return batches_[{surface, range}]
        .shapes.SetTransform(Compose(pose.position, pose.rotation))
        .SetColor(color)
        .SetUvArea(uv);
}

void SceneryBuilder::Box(Range range, Color color, Vec3 base, Vec3 size, unsigned faces) {
    Draw(Surface::Plain, range, color).Box(base + kUp * (size.y / 2), size, faces);
}

void SceneryBuilder::Beam(Range range, Color color, Vec3 from, Vec3 to, float thickness) {
    const Vec3 along = Normalized(to - from);
    MeshBuilder& mesh = Draw(Surface::Plain, range, color);
    // The up vector must not be parallel to the beam, so a nearly upright one takes kForward
    // instead. The two ends must differ, or there is no direction to look along.
    mesh.Push((from + to) / 2.0f, LookRotation(along, std::abs(along.y) > 0.99f ? kForward : kUp));
    mesh.Box({}, {thickness, thickness, glm::distance(from, to)}, kLeftFace | kRightFace | kTopFace | kBottomFace);
    mesh.Pop();
}

void SceneryBuilder::Panel(Surface surface, Range range, const Area& uv, Vec3 base, Vec2 size, Color color) {
    Draw(surface, range, color, uv).Box(base + kUp * (size.y / 2), {size, 0.01f}, kBackFace);
}

void SceneryBuilder::Ground(Surface surface, Range range, Color color, std::span<const Triangle> triangles,
                            float height) {
    MeshBuilder& mesh = Draw(surface, range, color);
    for (const Triangle& corners : triangles) {
        // Triangles share no vertices, so indices count from the mesh's present size. Corners stay
        // local, but the texture uses world metres: 28 m of asphalt is two repeats.
        const std::uint32_t first = mesh.VertexCount();
        for (const Vec2& corner : corners)
            mesh.AddVertex(Lift(corner, height), kUp, ToWorld(corner) / MetresPerRepeat(surface));
        mesh.AddTriangle(first, first + 1, first + 2);
    }
}

void SceneryBuilder::Place(const Prop& prop, const Station& station, float scale, float height) {
    // A heading is a direction, so the origin that ToWorld adds is taken off again, leaving only
    // the turn.
    Pose pose = Station{ToWorld(station.at), ToWorld(station.heading) - frame_.at}.ToPose();
    pose.position.y = height;
    const Vec2 foot{pose.position.x, pose.position.z};
    const auto in_clear = [&](const auto& circle) { return glm::distance(foot, circle.first) < circle.second; };
    if (prop.footing && std::ranges::any_of(clear_, in_clear)) return;
    // Keeps the prop's address, so the prop must outlive the finished scenery.
    if (prop.footing && prop.footing->mass > 0) return loose_props_.push_back({&prop, pose, scale});

    for (const Prop::Part& part : prop.parts)
        batches_[{part.surface, part.range}].props.push_back({part.mesh, pose, scale});
    if (prop.footing) {
        // Round trunks and square posts alike: the heading does not matter to a square about the foot.
        const Bounds& post = prop.footing->post;
        const Vec3 middle = post.center() * scale;
        const Vec2 side = Vec2{std::max(post.size().x, post.size().z) * scale};
        // Stays in the local frame, because AddSolid converts to world space itself.
        const Vec2 foot = station.at + RightOf(station.heading) * middle.x + station.heading * middle.z;
        AddSolid(Rectangle(foot, side), side.x, post.max.y * scale);
    }
}

void SceneryBuilder::AddBulk(Polygon footprint, float height) {
    // Shade baking reads footprints without any frame, so they are stored in world space.
    for (Vec2& point : footprint) point = ToWorld(point);
    scenery_.bulks.push_back({std::move(footprint), height});
}

void SceneryBuilder::AddSolid(Polygon outline, float depth, float height) {
    for (Vec2& point : outline) point = ToWorld(point);
    for (const Wall& wall : WallsRound(outline, depth, height)) scenery_.walls.push_back(wall);
}

void SceneryBuilder::EndBlock() {
    std::vector<Batch>& block = scenery_.blocks.emplace_back();
    for (auto& [key, open] : batches_) {
        const MeshRef shapes = open.shapes.TriangleCount() > 0 ? open.shapes.Build() : nullptr;
        // A batch with props alone keeps a null mesh; one with neither is dropped.
        if (shapes || !open.props.empty()) block.push_back({key.first, key.second, shapes, std::move(open.props)});
    }
    batches_.clear();
    // Pushed even when empty, so that its index matches the block's.
    scenery_.loose_props.push_back(std::move(loose_props_));
    loose_props_.clear();
    SetFrame();
}

// For a size of 4 by 2 about the origin: (-2, -1), (-2, 1), (2, 1), (2, -1).
Polygon Rectangle(Vec2 middle, Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {middle - half, middle + Vec2{-half.x, half.y}, middle + half, middle + Vec2{half.x, -half.y}};
}

Polygon Oval(Vec2 middle, Vec2 radii, int sides) {
    Polygon outline;
    // Growing bearings turn clockwise, which gives the outline the order that AddSolid needs.
    for (int i = 0; i < sides; ++i) outline.push_back(middle + Bearing(360.0f * i / sides) * radii);
    return outline;
}

// Sine comes first because 0 degrees points along +y and 90 along +x.
Vec2 Bearing(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

} // namespace sidestreet::content::city
