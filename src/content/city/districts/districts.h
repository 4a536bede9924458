#pragma once

#include "content/city/scenery/scenery.h"

namespace sidestreet::content::city {

Scenery BuildDistricts(const RoadGraph& graph);

// Each lines a street with its district's buildings; `line` has them on its right.
void AddDowntownFrontage(SceneryBuilder& scenery, std::span<const Vec2> line);
void AddOldQuarterFrontage(SceneryBuilder& scenery, std::span<const Vec2> line);
void AddWaterfrontFrontage(SceneryBuilder& scenery, std::span<const Vec2> line);
void AddDocksFrontage(SceneryBuilder& scenery, std::span<const Vec2> line);
void AddContainerFrontage(SceneryBuilder& scenery, std::span<const Vec2> line);

// What stands inside a block.
/// The ground behind the buildings, paved as the block's pavements are, and what its courts and gardens hold.
void AddBackLots(SceneryBuilder& scenery, const Block& block);
void AddTowers(SceneryBuilder& scenery, const Block& block);
void AddYard(SceneryBuilder& scenery, const Block& block);
void AddPark(SceneryBuilder& scenery, const Block& block);
void AddIsland(SceneryBuilder& scenery, const Block& block);
void AddDriftLot(SceneryBuilder& scenery, const Block& block);
/// The middles of the two rings painted on a drift lot.
std::array<Vec2, 2> DriftRings(const Block& lot);
constexpr float kDriftRingRadius = 34; // m to the yellow line round each

/// The beach, quay or land behind one way of the outermost road, and the sea beyond it.
void AddShore(SceneryBuilder& scenery, const std::vector<KerbPoint>& kerb, District district);
/// The cranes on their rails, and the ships moored along the quays.
void AddHarbour(SceneryBuilder& scenery);
/// The big wheel, the lighthouse, the bridge and the hills.
void AddLandmarks(SceneryBuilder& scenery);

constexpr float kSeaLevel = -1.3f;
constexpr float kQuayWidth = 34; // m beyond the building line
constexpr Color kLawn = Color::Hex(0x76A84A);
constexpr Color kSea = Color::Hex(0x1497B8);

constexpr Vec2 kPond{-312, 245};
constexpr Vec2 kPondRadii{36, 52};

} // namespace sidestreet::content::city
