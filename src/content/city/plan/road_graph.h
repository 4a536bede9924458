#pragma once

#include <vector>

#include "content/city/plan/polyline.h"
#include "content/city/plan/street_plan.h"

namespace sidestreet::content::city {

struct KerbPoint {
    Station kerb; // the road lies to its left and the block to its right
    Vec2 wall;    // the point of the building line behind it

    Vec2 Gutter() const { return kerb.Offset(-kGutterWidth); }
};

/// One direction of a road between two junctions, with the kerb on its right. Ways 2n and 2n + 1 share a road.
struct Way {
    RoadKind kind{};
    bool legal = true; // false against the flow of the roundabout
    int from = 0;      // junctions
    int to = 0;
    int rightmost_exit = 0;        // the way on which its kerb goes on
    Polyline centre;               // from the middle of one junction to the middle of the next
    float begin = 0;               // m along `centre` at which it leaves the first junction
    float end = 0;                 // and enters the second
    std::vector<Station> sections; // the centre line from `begin` to `end`
    std::vector<KerbPoint> kerb;   // one for each section
    std::vector<KerbPoint> corner; // between the end of `kerb` and the start of the rightmost exit's

    float HalfWidth() const { return city::HalfWidth(kind); }
};

constexpr int Opposite(int way) {
    return way ^ 1;
}

struct Junction {
    Vec2 at{};
    std::vector<int> exits; // the ways that start here, anticlockwise
};

/// The land that a loop of roads encloses. Its outlines keep the land on their right.
struct Block {
    BlockUse use = BlockUse::Buildings;
    District district{};
    Vec2 middle{};
    std::vector<int> ways;
    Polygon building_line; // with the street corners cut off
};

struct RoadPlace {
    int way = 0;
    float distance = 0; // m along its centre line
};

struct RoadGraph {
    std::vector<Junction> junctions;
    std::vector<Way> ways;
    std::vector<Block> blocks;

    int NearestJunction(Vec2 point) const;
    /// The nearest place on any road, on the way that runs more along `heading` than against it.
    RoadPlace NearestPlace(Vec2 point, Vec2 heading = {1, 1}) const;
    Station At(RoadPlace place) const { return ways[place.way].centre.At(place.distance); }
    /// The shortest chain of legal ways between two junctions.
    std::vector<int> Route(int from, int to) const;
    /// A way's kerb and its corner, up to and including the first point of the next way's.
    std::vector<KerbPoint> KerbThroughCorner(int way) const;

    /// The asphalt between the gutters.
    std::vector<Triangle> RoadSurface(int way) const;
    std::vector<Triangle> JunctionSurface(const Junction& junction) const;
};

const RoadGraph& GetRoadGraph();

} // namespace sidestreet::content::city
