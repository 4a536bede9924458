/*
 * Provides the plan-view geometry on which roads, blocks and courses are built. Lines are chains
 * of stations with a running distance for each, so that places can be looked up by metres and
 * stretches cut out. Curves are sampled with Blend and collected through Polyline::Add, which
 * keeps neighbouring stations apart. The polygon functions share one signed-area test in which
 * clockwise is positive, so the winding of their input matters wherever a sign is used.
 */
#include "content/city/plan/polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sidestreet::content::city {
namespace {

constexpr float kSamePlace = 0.05f; // m
constexpr float kFar = std::numeric_limits<float>::max();

// Projects the point onto the segment and returns the share from 0 at `a` to 1 at `b`, clamped to
// the ends. The lower bound on the divisor makes a segment without length give 0 instead of
// dividing by zero.
float ShareAlong(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 span = b - a;
    return std::clamp(glm::dot(point - a, span) / std::max(glm::dot(span, span), 1e-6f), 0.0f, 1.0f);
}

// Twice the area of the triangle, positive when `c` lies to the right of the line from `a` to `b`.
// With a = (0, 0), b = (0, 2) and c = (3, 0) it is 6, for an area of 3.
float RightwardArea(Vec2 a, Vec2 b, Vec2 c) {
    return glm::dot(RightOf(b - a), c - a);
}

// The corner must turn right, and no other point may lie in the triangle or on its edge. Points
// are matched by value, so a repeat of one of the ear's own corners does not block it.
bool IsEar(const Polygon& polygon, const Triangle& ear) {
    if (RightwardArea(ear[0], ear[1], ear[2]) <= 0) return false;
    return std::ranges::none_of(polygon, [&](Vec2 point) {
        return std::ranges::find(ear, point) == ear.end() && RightwardArea(ear[0], ear[1], point) >= 0 &&
               RightwardArea(ear[1], ear[2], point) >= 0 && RightwardArea(ear[2], ear[0], point) >= 0;
    });
}

} // namespace

float TurnBetween(Vec2 from, Vec2 to) {
    // The two products are the sine and cosine scaled by the same lengths, so the headings need
    // not be unit vectors. North (0, 1) to east (1, 0) gives atan2(1, 0), a quarter turn to the
    // right.
    return std::atan2(glm::dot(RightOf(from), to), glm::dot(from, to));
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    return glm::distance(point, glm::mix(a, b, ShareAlong(point, a, b)));
}

Pose Station::ToPose() const {
    return {Lift(at), LookRotation(Lift(heading))};
}

Station Blend(const Station& from, const Station& to, float t) {
    // Handles of this length make the cubic follow a circle when the two ends mirror each other.
    const float quarter_turn = std::cos(TurnBetween(from.heading, to.heading) / 4);
    // `quarter_turn` is a cosine, not an angle. For a right-angled arc of radius 10 the chord is
    // 14.14 and the cosine 0.924, which gives a handle of 5.52. The two places must differ, or
    // there is no direction left to normalize at the end.
    const float handle = glm::distance(from.at, to.at) / (3 * quarter_turn * quarter_turn);
    const Vec2 b = from.Offset(0, handle);
    const Vec2 c = to.Offset(0, -handle);
    const Vec2 middle = glm::mix(b, c, t);
    const Vec2 before = glm::mix(glm::mix(from.at, b, t), middle, t);
    const Vec2 after = glm::mix(middle, glm::mix(c, to.at, t), t);
    return {glm::mix(before, after, t), glm::normalize(after - before)};
}

void Polyline::Add(const Station& station) {
    const float step = stations_.empty() ? 0 : glm::distance(stations_.back().at, station.at);
    // Dropping near repeats keeps the distances strictly increasing, which At needs for its
    // division. The earlier station stays, with its heading.
    if (!stations_.empty() && step < kSamePlace) return;
    distances_.push_back(Length() + step);
    stations_.push_back(station);
}

void Polyline::Add(std::span<const Station> stations) {
    for (const Station& station : stations) Add(station);
}

Station Polyline::At(float distance) const {
    // Searching only the inner distances keeps both neighbours valid, so a distance beyond either
    // end yields that end. The line needs at least two stations. With distances 0, 10 and 30,
    // At(15) picks the second piece and t = 0.25.
    const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto i = static_cast<size_t>(after - distances_.begin());
    const float t = std::clamp((distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]), 0.0f, 1.0f);
    return {glm::mix(stations_[i - 1].at, stations_[i].at, t),
            glm::normalize(glm::mix(stations_[i - 1].heading, stations_[i].heading, t))};
}

float Polyline::Nearest(Vec2 point) const {
    float best_gap = kFar;
    float best = 0;
    for (size_t i = 1; i < stations_.size(); ++i) {
        const float t = ShareAlong(point, stations_[i - 1].at, stations_[i].at);
        const float gap = glm::distance(point, glm::mix(stations_[i - 1].at, stations_[i].at, t));
        if (gap < best_gap) {
            best_gap = gap;
            best = glm::mix(distances_[i - 1], distances_[i], t);
        }
    }
    return best;
}

std::vector<Station> Polyline::Between(float from, float to) const {
    constexpr float kShortestPiece = 2; // m
    std::vector<Station> stretch{At(from)};
    for (size_t i = 0; i < stations_.size(); ++i) {
        // Stations within 2 m of a cut are skipped, so that the new end does not leave a tiny
        // piece beside it.
        if (distances_[i] > from + kShortestPiece && distances_[i] < to - kShortestPiece)
            stretch.push_back(stations_[i]);
    }
    stretch.push_back(At(to));
    return stretch;
}

Polyline Polyline::Reversed() const {
    Polyline reversed;
    for (auto it = stations_.rbegin(); it != stations_.rend(); ++it) reversed.Add(it->Reversed());
    return reversed;
}

std::vector<Vec2> Simplify(std::span<const Vec2> points, float tolerance) {
    size_t farthest = 0;
    float gap = tolerance;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        if (const float d = DistanceToSegment(points[i], points.front(), points.back()); d > gap) {
            gap = d;
            farthest = i;
        }
    }
    // The search starts at index 1, so 0 means that no point strays beyond the tolerance and the
    // straight line will do. Otherwise the line is split at the farthest point, which both halves
    // contain and the merge below takes once.
    if (farthest == 0) return {points.front(), points.back()};
    std::vector<Vec2> kept = Simplify(points.first(farthest + 1), tolerance);
    const std::vector<Vec2> rest = Simplify(points.subspan(farthest), tolerance);
    kept.insert(kept.end(), rest.begin() + 1, rest.end());
    return kept;
}

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i) twice += RightwardArea(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

bool Contains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    Vec2 a = polygon.back();
    for (const Vec2& b : polygon) {
        // Counts the edges crossed by a ray to the east; an odd number means inside. The uneven
        // comparison counts a shared corner once and skips level edges, which would otherwise
        // divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

float DistanceToEdge(std::span<const Vec2> polygon, Vec2 point) {
    float nearest = kFar;
    Vec2 a = polygon.back();
    for (const Vec2& b : polygon) {
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
        a = b;
    }
    return nearest;
}

// Each round cuts off one corner, so a polygon of n points that clips fully gives n - 2 triangles.
// The polygon is taken by value because it is used up. `best == count` stands for no ear found
// yet.
std::vector<Triangle> Triangulate(Polygon polygon) {
    std::vector<Triangle> triangles;
    while (polygon.size() >= 3) {
        // Clipping the ear with the shortest base first keeps slivers rare.
        const size_t count = polygon.size();
        size_t best = count;
        Triangle clipped{};
        for (size_t i = 0; i < count; ++i) {
            const Triangle ear{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
            const bool shorter = best == count || glm::distance(ear[0], ear[2]) < glm::distance(clipped[0], clipped[2]);
            if (shorter && IsEar(polygon, ear)) {
                best = i;
                clipped = ear;
            }
        }
        if (best == count) break; // what is left has no area
        triangles.push_back(clipped);
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

} // namespace sidestreet::content::city
