/*
 * Gathers the solid faces that hold cars on the road: the sides of each block that is not open,
 * then a pair of barriers at each finish line. A face is solid on its right, so the order of its
 * two points decides which side a car can be on.
 */
#include "content/city/plan/walls.h"

namespace sidestreet::content::city {
namespace {

// Deep enough that no car crosses one within a step, and high enough that no crash throws a car over.
constexpr float kBlockDepth = 8;
constexpr float kBlockHeight = 60;
constexpr float kBarrierDepth = 5;
constexpr float kBarrierHeight = 1.6f;

} // namespace

Polygon Wall::Footprint() const {
    // The two ends must differ, as a vector of zero length has no direction to normalize.
    const Vec2 back = RightOf(glm::normalize(to - from)) * depth;
    return {from, to, to + back, from + back};
}

std::vector<Wall> WallsRound(const Polygon& outline, float depth, float height) {
    std::vector<Wall> walls;
    for (size_t i = 0; i < outline.size(); ++i) {
        walls.push_back({outline[i], outline[(i + 1) % outline.size()], depth, height});
    }
    return walls;
}

std::vector<Vec2> FinishBarrier(const Station& line) {
    constexpr float kThroat = 1.5f; // m either side of the line
    constexpr float kBuildingLine = HalfWidth(RoadKind::Street) + kPavementWidth;
    // Closes in from 9 + 6 = 15 m off the centre line to 9.6 m, holds that for 3 m, and opens
    // again over the same distance.
    return {line.Offset(kBuildingLine, -kFinishTaperLength), line.Offset(kFinishHalfWidth, -kThroat),
            line.Offset(kFinishHalfWidth, kThroat), line.Offset(kBuildingLine, kFinishTaperLength)};
}

std::vector<Wall> StreetWalls(const RoadGraph& graph) {
    std::vector<Wall> walls;
    for (const Block& block : graph.blocks) {
        if (IsOpen(block.use)) continue;
        const std::vector<Wall> sides = WallsRound(block.building_line, kBlockDepth, kBlockHeight);
        walls.insert(walls.end(), sides.begin(), sides.end());
    }
    for (const Vec2& finish : kFinishLines) {
        const Station line = graph.At(graph.NearestPlace(finish));
        // Turned round, the same offsets give the barrier across the road, with its body again
        // facing away from the traffic.
        for (const std::vector<Vec2>& barrier : {FinishBarrier(line), FinishBarrier(line.Reversed())}) {
            for (size_t i = 1; i < barrier.size(); ++i) {
                walls.push_back({barrier[i - 1], barrier[i], kBarrierDepth, kBarrierHeight});
            }
        }
    }
    return walls;
}

} // namespace sidestreet::content::city
