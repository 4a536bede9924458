/*
 * Paints the city map from the road graph. CityMapPicture has PaintSprite run PaintMap, which sets
 * up world coordinates and a rounded clip and then calls PaintCityPlan. That paints from the
 * bottom up: water and land, blocks, drift rings, pond and finally roads, so a later layer covers
 * an earlier one.
 */
#include "content/city/map_picture.h"

#include "content/art/painter.h"
#include "content/city/districts/districts.h"

namespace sidestreet::content {
namespace {

using namespace city;

constexpr int kPixels = 1024;
constexpr Color kWater = Color::Hex(0x123A55);
constexpr Color kLand = Color::Hex(0x171B26);

Color FillOf(const Block& block) {
    // Use comes before district, so a park has the same green wherever it lies.
    if (block.use == BlockUse::Park || block.use == BlockUse::Island) return Color::Hex(0x24553C);
    if (block.use == BlockUse::DriftLot) return Color::Hex(0x4C5568);
    switch (block.district) {
        case District::Downtown:
            return Color::Hex(0x28324D);
        case District::OldQuarter:
            return Color::Hex(0x42302F);
        case District::Docks:
            return Color::Hex(0x38372F);
        case District::Waterfront:
            break;
    }
    return Color::Hex(0x224148);
}

void PaintLand(Painter& painter, const Block& outskirts) {
    const float half = kCityMapMetres / 2;
    painter.Rect(Vec2{-half}, Vec2{kCityMapMetres}).Fill(kWater);
    // A stroke is centred on its line, so 100 m shows as 50 m of paler water; the land painted
    // next hides the inner half.
    painter.Polygon(outskirts.building_line).Stroke(Color::Hex(0x1A5070), 100);
    painter.MoveTo({-half, -10}).CurveTo({-590, -10}, {-600, 50}, {-540, 50});
    painter.LineTo({540, 70}).CurveTo({610, 70}, {600, 20}, {half, 20});
    painter.LineTo({half, half}).LineTo({-half, half}).Fill(kLand);
    // Half of this width lies outside the building line, so the land reaches kQuayWidth - 7 m
    // beyond it.
    painter.Polygon(outskirts.building_line).Stroke(kLand, 2 * kQuayWidth - 14);
    painter.Polygon(outskirts.building_line).Fill(kLand);
}

void PaintRoads(Painter& painter, const RoadGraph& graph) {
    // Streets come first, so the broader, lighter avenues run over them at crossings.
    for (const RoadKind kind : {RoadKind::Street, RoadKind::Roundabout, RoadKind::Avenue}) {
        // Ways come in pairs, one for each direction of a road, so every second one is enough.
        for (size_t way = 0; way < graph.ways.size(); way += 2) {
            if (graph.ways[way].kind != kind) continue;
            std::vector<Vec2> points;
            for (const Station& station : graph.ways[way].centre.Stations()) points.push_back(station.at);
            painter.Polyline(points);
        }
        painter.Stroke(Color::Hex(kind == RoadKind::Street ? 0x8590A6 : 0xC5CCDA), kind == RoadKind::Street ? 14 : 21);
    }
}

void PaintMap(Painter& painter) {
    // Moves the origin to the middle and flips the vertical axis, as picture rows run down while z
    // runs up. At 1024 pixels a metre is 0.79 of a pixel.
    painter.Translate(painter.size() / 2.0f).Scale(painter.size() / kCityMapMetres * Vec2{1, -1});
    painter.Rect(Vec2{-kCityMapMetres / 2 + 4}, Vec2{kCityMapMetres - 8}, 70).Clip();
    PaintCityPlan(painter);
}

} // namespace

void PaintCityPlan(Painter& painter) {
    const RoadGraph& graph = GetRoadGraph();
    // The graph must hold an outskirts block, as the result of the search is used directly.
    PaintLand(painter, *std::ranges::find(graph.blocks, BlockUse::Outskirts, &Block::use));
    for (const Block& block : graph.blocks) {
        if (block.use != BlockUse::Outskirts) painter.Polygon(block.building_line).Fill(FillOf(block));
        if (block.use != BlockUse::DriftLot) continue;
        for (const Vec2& ring : DriftRings(block))
            painter.Circle(ring, kDriftRingRadius)
                .Stroke(Color::Hex(0xE0B040, 0.8f), 4, Painter::Ends::kSquare, {11, 11});
    }
    painter.Ellipse(kPond, kPondRadii).Fill(Color::Hex(0x1A5070));
    PaintRoads(painter, graph);
}

Sprite CityMapPicture() {
    // Painted at the first call only; later calls return the same sprite.
    static const Sprite picture = PaintSprite("map", kPixels, kPixels, PaintMap);
    return picture;
}

} // namespace sidestreet::content
