/*
 * Draws one direction of a road: the asphalt, gutter, kerb and pavement, and the paint on its half
 * of the carriageway. AddRoadway is the way in. It puts the builder back in world coordinates, as
 * the stations from the road graph are used just as they come, then lays ground, pavement and
 * markings. Offsets count to the right of a station, so the other half of a road comes from a call
 * for the opposite way.
 */
#include "content/city/scenery/props.h"
#include "content/city/scenery/streets.h"

namespace sidestreet::content::city {
namespace {

// The pavement is level with the road, which dips into a gutter beside it: a kerb to see, and none to hit.
constexpr float kGutterDepth = 0.17f;
constexpr float kKerbWidth = 0.45f;
constexpr float kLineWidth = 0.2f;
constexpr float kLaneWidth = 4.8f;
constexpr float kCrossingLength = 4;
// Has to stay larger than kCrossingLength: the crossing fills the last 4 m, the stop line runs
// from 6 to 5.5 m before the end, and 1.5 m of bare road is left between them.
constexpr float kStopLine = 6; // m before the junction

// Each pair of neighbouring points gives three kerb strips and one slab, so the points must follow
// the kerb in order, and fewer than two draw nothing.
void AddPavement(SceneryBuilder& scenery, const std::vector<KerbPoint>& points, District district) {
    constexpr float kTwoKerbstones = 1.8f; // m along the kerb
    constexpr float kFace = 0.25f;         // of the kerb texture across, after the gutter
    constexpr float kTop = 0.5f;
    float along = 0; // m, so that the joints keep their spacing round a corner
    for (size_t i = 1; i < points.size(); ++i) {
        const Station& a = points[i - 1].kerb;
        const Station& b = points[i].kerb;
        const float next = along + glm::distance(a.at, b.at);
        const auto band = [&](Surface surface, Color color, Vec2 from, Vec2 to, Area uv) { // (offset, height)
            scenery.Draw(surface, kPavementRange, color, uv)
                .Quad(Lift(a.Offset(from.x), from.y), Lift(b.Offset(from.x), from.y), Lift(b.Offset(to.x), to.y),
                      Lift(a.Offset(to.x), to.y));
        };
        // Reads the running length by reference, which is why it moves on only after the strips
        // are drawn. With 3.6 m behind and 5.4 m ahead, the texture runs from 2 to 3, and the next
        // piece starts at 3.
        const auto kerb = [&](float from, float to) {
            return Area{{from, along / kTwoKerbstones}, {to, next / kTwoKerbstones}};
        };
        // From road to pavement the heights run 0, -0.17, 0, 0. Each strip begins at the offset,
        // height and texture edge where the one before it ended, so change them together or a gap
        // shows.
        band(Surface::Kerb, kAsphalt.Shaded(0.9f), {-kGutterWidth, 0}, {0, -kGutterDepth}, kerb(0, kFace));
        band(Surface::Kerb, kConcrete, {0, -kGutterDepth}, {0.03f, 0}, kerb(kFace, kTop));
        band(Surface::Kerb, kCream, {0.03f, 0}, {kKerbWidth, 0}, kerb(kTop, 1));
        const Polygon slab{a.Offset(kKerbWidth), b.Offset(kKerbWidth), points[i].wall, points[i - 1].wall};
        scenery.Ground(PavementOf(district), kPavementRange, PavingOf(district), Triangulate(slab));
        along = next;
    }
}

// A dash is painted only if it fits whole before the stop line. On a way from 0 to 50 m they start
// at 6, 16, 26 and 36; one at 46 would pass the limit of 44. Each is a single straight quad, even
// on a bend.
void PaintDashes(SceneryBuilder& scenery, const Way& way, float offset, Color color) {
    constexpr float kDash = 3.5f; // m
    constexpr float kPeriod = 10;
    for (float at = way.begin + kStopLine; at + kDash < way.end - kStopLine; at += kPeriod) {
        PaintStripe(scenery, std::array{way.centre.At(at), way.centre.At(at + kDash)}, offset, kLineWidth, color);
    }
}

void PaintArrow(SceneryBuilder& scenery, const Station& place) {
    PaintStripe(scenery, std::array{place, place.Shifted(0, 3)}, 0, 0.3f, kWhitePaint, Range::Near);
    scenery.Draw(Surface::RoadPaint, Range::Near, kWhitePaint)
        .Triangle(Lift(place.Offset(-0.65f, 3)), Lift(place.Offset(0, 5.4f)), Lift(place.Offset(0.65f, 3)));
}

/// The right half of the crossings at both ends, and the line at which to stop for the second.
void PaintCrossings(SceneryBuilder& scenery, const Way& way, float lanes_width) {
    constexpr float kBar = 0.7f; // m
    for (const float from : {way.begin, way.end - kCrossingLength}) {
        const std::array bar{way.centre.At(from), way.centre.At(from + kCrossingLength)};
        // Bars are centred 0.7, 2.1, 3.5 m and so on from the middle. The first begins at 0.35 m,
        // so the mirrored half leaves the same 0.7 m gap across the centre line as lies between
        // two bars.
        for (float x = kBar; x < way.HalfWidth() - kGutterWidth - kBar; x += 2 * kBar) {
            PaintStripe(scenery, bar, x, kBar, kWhitePaint, Range::Near);
        }
    }
    const Station stop = way.centre.At(way.end - kStopLine);
    PaintStripe(scenery, std::array{stop, stop.Shifted(0, 0.5f)}, lanes_width / 2, lanes_width, kWhitePaint,
                Range::Near);
}

/// Manhole covers and mended patches, which give the eye something to measure speed by.
void PaintWear(SceneryBuilder& scenery, const Way& way) {
    Rng& rng = scenery.rng;
    // Patches start over 16 m before the end and are at most 8 m long, so they stay short of the
    // stop line. The generator is the builder's own: one draw more or less here changes whatever
    // is drawn from it later.
    for (float at = way.begin + rng.Range(8.0f, 30.0f); at < way.end - 16; at += rng.Range(22.0f, 50.0f)) {
        const Station place = way.centre.At(at).Shifted(rng.Range(2.0f, 3.6f));
        if (rng.Chance(0.45f)) {
            scenery.Ground(Surface::RoadPaint, Range::Near, Color::Grey(0.12f, 0.6f),
                           Triangulate(Oval(place.at, Vec2{0.55f}, 8)));
        } else {
            PaintStripe(scenery, std::array{place, place.Shifted(0, rng.Range(3.0f, 8.0f))}, 0, rng.Range(1.2f, 2.6f),
                        Color::Grey(0.1f, rng.Range(0.1f, 0.22f)), Range::Near);
        }
    }
}

void PaintMarkings(SceneryBuilder& scenery, const Way& way, District district) {
    if (way.kind == RoadKind::Roundabout) {
        if (way.legal) PaintDashes(scenery, way, 0, kWhitePaint);
        return;
    }
    const bool avenue = way.kind == RoadKind::Avenue;
    // Gives 9.6 m for the two lanes of an avenue and 5.8 m for a single lane with a metre to spare
    // beside the centre line.
    const float lanes_width = avenue ? 2 * kLaneWidth : kLaneWidth + 1;
    const std::vector<Station> open_road = way.centre.Between(way.begin + kStopLine, way.end - kStopLine);
    // Covers 0.1 to 0.3 m right of the centre; with its twin from the opposite way it makes a
    // double line with a 0.2 m gap.
    PaintStripe(scenery, open_road, kLineWidth, kLineWidth, kYellowPaint);
    if (avenue) PaintDashes(scenery, way, kLaneWidth, kWhitePaint);
    PaintStripe(scenery, open_road, lanes_width, kLineWidth, kWhitePaint);
    PaintCrossings(scenery, way, lanes_width);
    if (district == District::Docks) { // no waiting by the kerb, where the lorries load
        for (const float x : {0.35f, 0.65f})
            PaintStripe(scenery, open_road, way.HalfWidth() - kGutterWidth - x, 0.16f, kYellowPaint);
    }
    // Steps inward from the outer lane's middle, one arrow to a lane: 7.2 and 2.4 m on an avenue,
    // 3.4 m alone elsewhere, since the next step falls below zero.
    for (float x = lanes_width - kLaneWidth / 2; x > 0; x -= kLaneWidth) {
        PaintArrow(scenery, way.centre.At(way.end - 17).Shifted(x));
    }
    PaintWear(scenery, way);
}

} // namespace

Color PavingOf(District district) {
    switch (district) {
        case District::Downtown:
            return Color::Hex(0xB4B2B2);
        case District::OldQuarter:
            return Color::Hex(0xCCAE94);
        case District::Docks:
            return Color::Hex(0x9C9A94);
        case District::Waterfront:
            break;
    }
    return Color::Hex(0xE8CDB8);
}

// Chosen apart from the colour in PavingOf, but both go into the same Ground call, so a new
// district needs a look at both.
Surface PavementOf(District district) {
    switch (district) {
        case District::OldQuarter:
            return Surface::Cobbles;
        case District::Waterfront:
            return Surface::Pavers;
        case District::Downtown:
        case District::Docks:
            break;
    }
    return Surface::Paving;
}

// Neighbouring quads share the corners at their common station, so a stripe stays unbroken round a
// bend. A line of fewer than two stations paints nothing.
void PaintStripe(SceneryBuilder& scenery, std::span<const Station> line, float offset, float width, Color color,
                 Range range) {
    MeshBuilder& mesh = scenery.Draw(Surface::RoadPaint, range, color);
    const float left = offset - width / 2;
    const float right = offset + width / 2;
    for (size_t i = 1; i < line.size(); ++i) {
        mesh.Quad(Lift(line[i - 1].Offset(left)), Lift(line[i].Offset(left)), Lift(line[i].Offset(right)),
                  Lift(line[i - 1].Offset(right)));
    }
}

void AddRoadway(SceneryBuilder& scenery, const RoadGraph& graph, int way, District district) {
    scenery.SetFrame();
    // This surface serves both directions, so the lower-numbered way of the pair lays it and the
    // other skips it.
    if (way < Opposite(way)) scenery.Ground(Surface::Asphalt, Range::Horizon, kAsphalt, graph.RoadSurface(way));
    // A junction is likewise laid once, by the first of its exits, whichever order the ways are
    // handled in.
    if (const Junction& junction = graph.junctions[graph.ways[way].from]; junction.exits.front() == way) {
        scenery.Ground(Surface::Asphalt, Range::Horizon, kAsphalt, graph.JunctionSurface(junction));
    }
    AddPavement(scenery, graph.KerbThroughCorner(way), district);
    PaintMarkings(scenery, graph.ways[way], district);
}

} // namespace sidestreet::content::city
