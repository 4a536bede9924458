#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// The hand-drawn part of the city: where the streets run and what stands between them. Metres, as world (x, z).
namespace sidestreet::content::city {

constexpr float kPavementWidth = 6; // m from the kerb to the building line
constexpr float kGutterWidth = 0.7f;
constexpr float kRoundaboutRadius = 48; // m to the middle of its carriageway, round the origin

enum class RoadKind { Street, Avenue, Roundabout };

constexpr float HalfWidth(RoadKind kind) {
    return kind == RoadKind::Avenue ? 13.0f : 9.0f;
}

/// A junction, or with a radius a bend: the corner that the road rounds off between two junctions.
struct PlanPoint {
    float x = 0;
    float z = 0;
    float radius = 0;
};

/// Streets meet where they share a junction. The roundabout is one-way, in the order of its points.
struct PlannedStreet {
    RoadKind kind;
    std::vector<PlanPoint> points;
};

std::span<const PlannedStreet> PlannedStreets();

enum class District { Downtown, OldQuarter, Docks, Waterfront };

District DistrictAt(Vec2 point);

enum class BlockUse {
    Buildings,
    ContainerYard,
    Outskirts, // the land and sea round the outermost roads
    Park,
    Island, // of the roundabout
    DriftLot,
};

/// Whether cars can drive past the building line.
constexpr bool IsOpen(BlockUse use) {
    return use == BlockUse::Park || use == BlockUse::Island || use == BlockUse::DriftLot;
}

struct PlannedBlock {
    Vec2 inside;
    BlockUse use;
};

/// The blocks that hold something other than buildings.
std::span<const PlannedBlock> PlannedBlocks();

// Barriers narrow the street at each finish line, so that no car can pass too far from its middle to be counted.
constexpr float kFinishHalfWidth = 9.6f;
constexpr float kFinishTaperLength = 26; // m over which they close in from the building line

constexpr Vec2 kExchangeFinish{130, 195};
constexpr Vec2 kSpireFinish{325, 390};
constexpr Vec2 kHillFinish{-250, 520};
constexpr Vec2 kMarketFinish{-450, 130};
constexpr Vec2 kArcadeFinish{-120, -150};
constexpr Vec2 kMarinaFinish{-240, -225};
constexpr Vec2 kCustomsFinish{260, -225};
constexpr Vec2 kFinishLines[] = {kExchangeFinish, kSpireFinish,  kHillFinish,   kMarketFinish,
                                 kArcadeFinish,   kMarinaFinish, kCustomsFinish};

} // namespace sidestreet::content::city
