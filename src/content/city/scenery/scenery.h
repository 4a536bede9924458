#pragma once

#include <map>
#include <optional>
#include <vector>

#include "content/city/plan/walls.h"
#include "content/city/scenery/surfaces.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::city {

/// From how many metres away a thing is drawn.
enum class Range { Close = 75, Near = 170, Middle = 330, Far = 620, Horizon = 5000 };

struct Piece {
    MeshRef mesh;
    Pose pose{};
    float scale = 1;
};

/// What one block has of one material and range: drawn as a single mesh.
struct Batch {
    Surface surface{};
    Range range{};
    MeshRef shapes; // in world space; may be null
    std::vector<Piece> props;
};

/// What a car meets of a prop, in the prop's own space. A thick trunk or post stands firm; a thin one breaks off at
/// its foot when a car is going fast enough, and falls.
struct Footing {
    Bounds post;               // what stands in the way
    std::vector<Bounds> falls; // what lies on the road once it is down, `post` included
    float mass = 0;            // kg; 0 for one that stands firm
    float breaking_speed = 0;  // m/s of a car's closing speed
};

/// Something that stands in many places. Its z points the way it faces.
struct Prop {
    struct Part {
        Surface surface;
        Range range;
        MeshRef mesh;
    };
    std::vector<Part> parts;
    std::optional<Footing> footing;
};

/// A prop that a car can knock down: it keeps meshes and a collider of its own.
struct LooseProp {
    const Prop* prop = nullptr;
    Pose pose{};
    float scale = 1;
};

/// A mass whose shadow falls on other walls and on cars, not on the ground alone.
struct Bulk {
    Polygon footprint; // convex
    float height = 0;
};

struct Scenery {
    std::vector<std::vector<Batch>> blocks;
    std::vector<std::vector<LooseProp>> loose_props; // block by block
    std::vector<Wall> walls;
    std::vector<Bulk> bulks;
};

/// Collects the scenery block by block. Positions are given in the present frame.
class SceneryBuilder {
public:
    /// The frame's origin is at the station and its z runs along the heading. The default is the world's own.
    void SetFrame(const Station& frame = {}) { frame_ = frame; }

    /// The block's mesh for that surface, set up for the next shape.
    MeshBuilder& Draw(Surface surface, Range range, Color color = kWhite, const Area& uv = {});
    /// A plain box that stands on the middle of its underside.
    void Box(Range range, Color color, Vec3 base, Vec3 size, unsigned faces = kStandingFaces);
    /// A plain square beam.
    void Beam(Range range, Color color, Vec3 from, Vec3 to, float thickness);
    /// An upright rectangle that faces -z, placed by the middle of its lower edge.
    void Panel(Surface surface, Range range, const Area& uv, Vec3 base, Vec2 size, Color color = kWhite);
    /// Level ground, with the texture laid by world position so that neighbours join up.
    void Ground(Surface surface, Range range, Color color, std::span<const Triangle> triangles, float height = 0);
    /// A prop that a car can meet is left out where it would stand in a clear circle, in world space.
    void Place(const Prop& prop, const Station& station, float scale = 1, float height = 0);
    void KeepClear(Vec2 middle, float radius) { clear_.push_back({middle, radius}); }

    void AddBulk(Polygon footprint, float height);
    /// Makes a clockwise outline solid.
    void AddSolid(Polygon outline, float depth, float height);

    void EndBlock();
    Scenery Finish() { return std::move(scenery_); }

    Rng rng{2024};

private:
    struct OpenBatch {
        MeshBuilder shapes;
        std::vector<Piece> props;
    };

    Vec2 ToWorld(Vec2 local) const { return frame_.Offset(local.x, local.y); }

    Station frame_;
    std::map<std::pair<Surface, Range>, OpenBatch> batches_;
    std::vector<LooseProp> loose_props_;
    std::vector<std::pair<Vec2, float>> clear_;
    Scenery scenery_;
};

/// Clockwise, like all outlines.
Polygon Rectangle(Vec2 middle, Vec2 size);
Polygon Oval(Vec2 middle, Vec2 radii, int sides);
/// The unit direction of a compass bearing in degrees.
Vec2 Bearing(float degrees);

} // namespace sidestreet::content::city
