/*
 * Assembles the city's scenery from its road graph, passing one SceneryBuilder through all the
 * steps. BuildDistricts marks the circles to keep clear before anything is built, sends the
 * graph's blocks to AddBlock or AddOutskirts, and last adds finish lines, harbour and landmarks.
 * Both kinds of block lay a street before the buildings along it. EndBlock closes a group of
 * scenery, so where it is called decides what is grouped together.
 */
#include "content/city/districts/districts.h"

#include "content/city/layout.h"
#include "content/city/scenery/streets.h"

namespace sidestreet::content::city {
namespace {

void AddFrontage(SceneryBuilder& scenery, std::span<const Vec2> line, District district) {
    switch (district) {
        case District::Downtown:
            return AddDowntownFrontage(scenery, line);
        case District::OldQuarter:
            return AddOldQuarterFrontage(scenery, line);
        case District::Docks:
            return AddDocksFrontage(scenery, line);
        case District::Waterfront:
            return AddWaterfrontFrontage(scenery, line);
    }
}

void AddStreet(SceneryBuilder& scenery, const RoadGraph& graph, int way, District district) {
    AddRoadway(scenery, graph, way, district);
    AddStreetFurniture(scenery, graph, way, district);
    // Back to the city's own coordinates, in which the building lines and block middles used next
    // are given.
    scenery.SetFrame();
}

void AddBlock(SceneryBuilder& scenery, const RoadGraph& graph, const Block& block) {
    for (const int way : block.ways) AddStreet(scenery, graph, way, block.district);
    Polygon loop = block.building_line;
    // Closes the ring, so that four corners become five points and the fourth side gets its
    // frontage too. The building line must hold at least one point whatever the block's use, since
    // front() on an empty polygon is undefined.
    loop.push_back(loop.front());
    switch (block.use) {
        case BlockUse::Buildings:
            AddBackLots(scenery, block);
            AddFrontage(scenery, loop, block.district);
            if (block.district == District::Downtown) AddTowers(scenery, block);
            if (block.district == District::Docks) AddYard(scenery, block);
            break;
        case BlockUse::ContainerYard:
            AddBackLots(scenery, block);
            AddContainerFrontage(scenery, loop);
            AddYard(scenery, block);
            break;
        case BlockUse::Park:
            AddPark(scenery, block);
            break;
        case BlockUse::Island:
            AddIsland(scenery, block);
            break;
        case BlockUse::DriftLot:
            AddDriftLot(scenery, block);
            break;
        case BlockUse::Outskirts:
            break;
    }
    scenery.EndBlock();
}

/// Way by way, since as one block the outskirts would always be in view.
void AddOutskirts(SceneryBuilder& scenery, const RoadGraph& graph, const Block& outskirts) {
    for (const int way : outskirts.ways) {
        const Polyline& centre = graph.ways[way].centre;
        // The middle of the way decides for all of it: a 200 m way takes the district found 100 m
        // along, even where it crosses into another.
        const District district = DistrictAt(centre.At(centre.Length() / 2).at);
        const std::vector<KerbPoint> kerb = graph.KerbThroughCorner(way);
        AddStreet(scenery, graph, way, district);
        AddShore(scenery, kerb, district);
        if (district == District::Downtown || district == District::OldQuarter) {
            Polygon line;
            for (const KerbPoint& point : kerb) line.push_back(point.wall);
            AddFrontage(scenery, Simplify(line, 0.01f), district);
        }
        scenery.EndBlock();
    }
}

} // namespace

Scenery BuildDistricts(const RoadGraph& graph) {
    SceneryBuilder scenery;
    // Drift levels are driven in figures of eight round a point ahead of their start, on streets and lots alike.
    constexpr float kDriftAhead = 45; // m
    constexpr float kDriftReach = 50; // m
    for (const Pose& spawn : GetCityLayout().level_spawns) {
        // With a reach of 50 m, the circle runs from 5 m behind the start to 95 m ahead of it.
        const Vec3 middle = spawn.position + spawn.rotation * kForward * kDriftAhead;
        scenery.KeepClear({middle.x, middle.z}, kDriftReach);
    }
    for (const Block& block : graph.blocks)
        (block.use == BlockUse::Outskirts ? AddOutskirts : AddBlock)(scenery, graph, block);
    for (const Vec2& finish : kFinishLines) {
        AddFinishLine(scenery, graph.At(graph.NearestPlace(finish)));
        scenery.EndBlock();
    }
    AddHarbour(scenery);
    AddLandmarks(scenery);
    return scenery.Finish();
}

} // namespace sidestreet::content::city
