#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

// Geometry in the plan view, where a Vec2 holds world (x, z): east is right and north is up.
namespace sidestreet::content::city {

inline Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}
inline Vec3 Lift(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}
inline Vec2 Flatten(Vec3 point) {
    return {point.x, point.z};
}

/// Radians from one heading to another, positive to the right.
float TurnBetween(Vec2 from, Vec2 to);
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b);

/// A place on a line and the unit direction of travel there.
struct Station {
    Vec2 at{};
    Vec2 heading{0, 1};

    Vec2 Offset(float right, float ahead = 0) const { return at + RightOf(heading) * right + heading * ahead; }
    Station Shifted(float right, float ahead = 0) const { return {Offset(right, ahead), heading}; }
    Station Reversed() const { return {at, -heading}; }
    Pose ToPose() const;
};

/// The point `t` (0 to 1) along a smooth curve that leaves one station and arrives at the other on their headings.
Station Blend(const Station& from, const Station& to, float t);

/// A line of straight pieces, measured in metres from its start.
class Polyline {
public:
    /// A station on top of the last one is dropped.
    void Add(const Station& station);
    void Add(std::span<const Station> stations);

    float Length() const { return distances_.empty() ? 0 : distances_.back(); }
    const std::vector<Station>& Stations() const { return stations_; }
    Station At(float distance) const;
    /// How far along the line it comes closest to `point`.
    float Nearest(Vec2 point) const;
    /// The stretch between two distances, both ends included.
    std::vector<Station> Between(float from, float to) const;
    Polyline Reversed() const;

private:
    std::vector<Station> stations_;
    std::vector<float> distances_;
};

/// The fewest of `points` whose line stays within `tolerance` of the original. Both ends are kept.
std::vector<Vec2> Simplify(std::span<const Vec2> points, float tolerance);

using Polygon = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

/// Positive for a clockwise polygon.
float SignedArea(std::span<const Vec2> polygon);
bool Contains(std::span<const Vec2> polygon, Vec2 point);
float DistanceToEdge(std::span<const Vec2> polygon, Vec2 point);
/// Cuts a clockwise polygon without holes into clockwise triangles.
std::vector<Triangle> Triangulate(Polygon polygon);

} // namespace sidestreet::content::city
