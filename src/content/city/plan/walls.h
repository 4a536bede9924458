#pragma once

#include <vector>

#include "content/city/plan/road_graph.h"

namespace sidestreet::content::city {

/// Something solid: a face from `from` to `to`, with its body on the right.
struct Wall {
    Vec2 from{};
    Vec2 to{};
    float depth = 0;
    float height = 0;

    Polygon Footprint() const;
};

/// One wall for each straight side, so that a car slides along it without meeting a seam.
std::vector<Wall> WallsRound(const Polygon& outline, float depth, float height);

/// The barrier on the right of `line`, from where it leaves the building line to where it returns.
std::vector<Vec2> FinishBarrier(const Station& line);

/// Everything that keeps cars on the streets: the sides of the closed blocks, the city's edge, the finish barriers.
std::vector<Wall> StreetWalls(const RoadGraph& graph);

} // namespace sidestreet::content::city
