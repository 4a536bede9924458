#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/cars/bodywork/finish.h"
#include "engine/core/math.h"

namespace sidestreet {
class MeshBuilder;
}

// Bodies are worked on as loose triangles, in metres, with y measured from the road and z from midway between the
// axles. Only the right half (x >= 0) is modelled; it is mirrored when the meshes are made.
namespace sidestreet::content::bodywork {

/// The island of the livery texture that a painted face belongs to.
enum class Chart : std::uint8_t { Loose, Side, CabinSide, Top, Nose, Tail, CabinTail };

/// The piece that a face of the skin goes to when the body is taken apart.
enum class Panel : std::uint8_t { Body, FrontBumper, RearBumper, Hood };

struct Corner {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};
    float shade = 1.0f;
};

Corner Between(const Corner& a, const Corner& b, float t);

struct Facet {
    std::array<Corner, 3> corners{};
    Finish finish{};
    Chart chart = Chart::Loose;
    Panel panel = Panel::Body;

    /// Points outward, and is twice as long as the area is large.
    Vec3 AreaNormal() const;
    Vec3 Center() const;
};

using Shell = std::vector<Facet>;
using Row = std::vector<Corner>;
using Grid = std::vector<Row>;

void Append(Shell& shell, const Shell& more);
/// Removes and returns the facets that `chosen` accepts.
Shell Extract(Shell& shell, const std::function<bool(const Facet&)>& chosen);
Shell Refinished(Shell shell, const Finish& finish);
/// The other half of the car, with the livery's u mirrored too.
Shell Mirrored(Shell shell);
/// The same faces seen from behind.
Shell Reversed(Shell shell);

/// Adds a convex polygon, in either order, made like `like` and facing the way its corners' normals point.
void AddPolygon(Shell& shell, const Row& corners, const Facet& like);
/// The same with a flat normal, on the side that `outward` points to.
void AddFlat(Shell& shell, const std::vector<Vec3>& points, Vec3 outward, const Facet& like);

Row RowThrough(const std::vector<Vec3>& points);
/// Sets the normals of a grid from its shape, along cross(across a row, from row to row) times `sign`. Long cells
/// outweigh short ones, so broad panels stay calm and the highlights gather on the fillets.
void SmoothNormals(Grid& grid, float sign);
/// Adds the cells of a grid; `style` may change the facet of the cell at (row, column).
void AddGrid(Shell& shell, const Grid& grid, const Facet& like,
             const std::function<void(int row, int column, Facet&)>& style = {});

/// The shapes that `build` adds, as facets of one finish.
Shell Solid(const Finish& finish, const std::function<void(MeshBuilder&)>& build);

} // namespace sidestreet::content::bodywork
