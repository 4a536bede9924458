#pragma once

#include "content/city/scenery/scenery.h"

namespace sidestreet::content::city {

constexpr Color kAsphalt = Color::Hex(0x696A72);
constexpr Color kWhitePaint = Color::Hex(0xF4F2EA, 0.9f);
constexpr Color kYellowPaint = Color::Hex(0xFFC83A, 0.9f);

/// Pavements are drawn as far as the roads, as they and the back lots behind them are the ground that the city
/// stands on when seen from above.
constexpr Range kPavementRange = Range::Horizon;

Color PavingOf(District district);
/// Granite flags downtown, setts in the old quarter, concrete at the docks and brick pavers by the sea.
Surface PavementOf(District district);

/// A way's share of the asphalt, its markings, and its kerb and pavement round to the next way.
void AddRoadway(SceneryBuilder& scenery, const RoadGraph& graph, int way, District district);

/// The lamps, trees, lights and signs on its pavement. None is solid, so nothing there can trap a car.
void AddStreetFurniture(SceneryBuilder& scenery, const RoadGraph& graph, int way, District district);

/// The gantry, chequered line and barriers of a finish.
void AddFinishLine(SceneryBuilder& scenery, const Station& line);

/// Paints a line on the ground, `offset` to the right of the stations.
void PaintStripe(SceneryBuilder& scenery, std::span<const Station> line, float offset, float width, Color color,
                 Range range = Range::Middle);

} // namespace sidestreet::content::city
