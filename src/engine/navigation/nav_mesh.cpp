/*
 * Builds a walkable mesh from ground triangles with Recast, then answers questions about it with
 * Detour. Construction runs once and in a fixed order: triangles become a height field, then an
 * eroded open field, regions, contours and polygons, which Detour packs into its own data. A query
 * first brings its points onto the mesh through `Locate`, and gives an empty or false answer when
 * one is out of reach. Failures while building throw.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace sidestreet {
namespace {

constexpr float kCellHeight = 0.25f; // m
// 8 cells of 0.25 m are 2 m of open height above the ground; the climb of 2 cells is 0.5 m.
constexpr int kHeadroom = 8;         // cells
constexpr int kClimb = 2;            // cells
constexpr int kSmallestIsland = 16;  // cells
constexpr int kLongestEdge = 60;     // cells
constexpr float kEdgeError = 1;      // cells
constexpr int kSearchNodes = 4096;
constexpr int kLongestCorridor = 512; // polygons
constexpr int kMostCorners = 64;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

Owned<rcCompactHeightfield> Rasterise(rcContext& context, std::span<const NavTriangle> ground,
                                      const NavMeshSettings& settings) {
    Require(!ground.empty());
    Vec3 low, high;
    rcCalcBounds(&ground[0][0].x, static_cast<int>(ground.size() * 3), &low.x, &high.x);
    low -= Vec3(settings.cell_size);
    high += Vec3(settings.cell_size);
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, settings.cell_size, &width, &depth);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, settings.cell_size, kCellHeight));
    // Each triangle counts as walkable whatever its slope or winding, so `ground` must hold only
    // what may be walked on.
    const std::vector<unsigned char> areas(ground.size(), RC_WALKABLE_AREA);
    Require(
        rcRasterizeTriangles(&context, &ground[0][0].x, areas.data(), static_cast<int>(areas.size()), *field, kClimb));

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *open));
    // Rounded up to whole cells: a clearance of 3 m with 2 m cells takes away 2 cells, or 4 m.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(settings.clearance / settings.cell_size)), *open));
    return open;
}

Owned<rcPolyMesh> TracePolygons(std::span<const NavTriangle> ground, const NavMeshSettings& settings) {
    rcContext context(false);
    const auto open = Rasterise(context, ground, settings);
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, 0, kSmallestIsland, kSmallestIsland * 25));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kEdgeError, kLongestEdge, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Erosion can leave nothing, as on a strip 4 m wide with 3 m of clearance; the polygon count
    // turns that into a failure here.
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0);
    std::fill_n(polygons->flags, polygons->npolys, 1); // The default filter skips polygons without a flag.
    return polygons;
}

} // namespace

struct NavMesh::Detour {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{};
    };

    std::optional<Spot> Locate(const Vec3& point) const {
        // Nearly every point is on the mesh or beside it, and a small box is much quicker to search.
        for (const Vec3& extents : {Vec3(4), Vec3(reach)}) {
            Spot spot;
            // Detour leaves the reference at 0 when the box holds no polygon. Extents are half
            // sizes, so the first box is 8 m across.
            query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            if (spot.polygon != 0) return spot;
        }
        return std::nullopt;
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    float reach = 0;
};

NavMesh::NavMesh(std::span<const NavTriangle> ground, const NavMeshSettings& settings)
    : detour_(std::make_unique<Detour>()) {
    const auto polygons = TracePolygons(ground, settings);

    // The polygons' corners are counted in cells; `cs`, `ch` and `bmin` let Detour turn them into
    // metres. It copies what it needs, so `polygons` may go when the constructor ends.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = kHeadroom * kCellHeight;
    params.walkableRadius = settings.clearance;
    params.walkableClimb = kClimb * kCellHeight;
    params.cs = polygons->cs;
    params.ch = polygons->ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The flag hands `data` to the mesh, which frees it.
    Require(dtStatusSucceed(detour_->mesh.init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(detour_->query.init(&detour_->mesh, kSearchNodes)));
    detour_->reach = settings.reach;
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(const Vec3& point) const {
    const auto spot = detour_->Locate(point);
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool NavMesh::IsClear(const Vec3& from, const Vec3& to) const {
    const auto start = detour_->Locate(from);
    const auto end = detour_->Locate(to);
    if (!start || !end) return false;

    // `t` is the share of the line covered before a wall, or a huge value when none is met: a wall
    // halfway gives 0.5, and so false.
    dtRaycastHit hit{};
    detour_->query.raycast(start->polygon, &start->point.x, &end->point.x, &detour_->filter, 0, &hit);
    constexpr float kAtTheEnd = 0.99f; // Paths touch the mesh's edge at their corners.
    return hit.t >= kAtTheEnd;
}

// Finds a corridor of polygons, then pulls a line taut through it. When `to` cannot be reached,
// Detour gives a corridor to the nearest polygon it found. The search writes to nodes kept inside
// `query`, so two calls on one mesh must not overlap, although this is const.
void NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
    corners.clear();
    const auto start = detour_->Locate(from);
    const auto end = detour_->Locate(to);
    if (!start || !end) return;

    std::array<dtPolyRef, kLongestCorridor> corridor;
    int length = 0;
    detour_->query.findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &detour_->filter,
                            corridor.data(), &length, kLongestCorridor);
    if (length == 0) return;

    std::array<Vec3, kMostCorners> points;
    int count = 0;
    detour_->query.findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &points[0].x, nullptr,
                                    nullptr, &count, kMostCorners);
    // The first point is the start itself and is dropped. A count of 1 means that both ends
    // coincide, and `corners` stays empty.
    if (count > 1) corners.assign(points.begin() + 1, points.begin() + count);
}

} // namespace sidestreet
