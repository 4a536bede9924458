#include "content/city/plan/waypoints.h"

namespace sidestreet::content::city {
namespace {

// A bot aims some 30 m ahead, brakes the harder the nearer its waypoint is, and is lost once one lies behind it. So
// waypoints stand close through a corner and its approach, where they cap its speed whatever its power. The lengths, in
// metres, were tuned by racing every course with the weakest and the strongest cars.
constexpr float kSampling = 4;
constexpr float kFirstWaypoint = 32;
constexpr float kBrakingZone = 96;
constexpr float kCornerExit = 48;
constexpr float kCornerGap = 8;
constexpr float kBendGap = 32;
constexpr float kStraightGap = 40;
constexpr float kTurnInEarly = 5; // bots run wide, so a corner's waypoints are drawn back toward its approach

constexpr float kCorner = Radians(30); // over 20 m to either side
constexpr float kBend = Radians(6);

class Road {
public:
    Road(const Polyline& line, bool circuit) : line_(line), circuit_(circuit) {}

    float GapAt(float distance) const {
        for (float ahead = -kCornerExit; ahead <= kBrakingZone; ahead += kSampling) {
            if (TurnAt(distance + ahead) > kCorner) return kCornerGap;
        }
        return TurnAt(distance) > kBend ? kBendGap : kStraightGap;
    }

    Vec2 AimAt(float distance) const {
        constexpr int kNeighbours = 3; // averaged in, which rounds a corner off
        Vec2 sum;
        for (int i = -kNeighbours; i <= kNeighbours; ++i) sum += At(distance + i * kSampling);

        const Vec2 approach = Heading(distance - 48, distance - 24);
        const Vec2 right = RightOf(Heading(distance - kSampling, distance + kSampling));
        return sum / (2.0f * kNeighbours + 1) - right * glm::dot(approach, right) * kTurnInEarly;
    }

private:
    Vec2 At(float distance) const {
        const float length = line_.Length();
        return line_.At(circuit_ ? std::fmod(distance + length, length) : std::clamp(distance, 0.0f, length)).at;
    }
    Vec2 Heading(float from, float to) const { return Normalized(At(to) - At(from)); }
    float TurnAt(float distance) const {
        return Radians(Angle(Heading(distance - 20, distance), Heading(distance, distance + 20)));
    }

    const Polyline& line_;
    bool circuit_;
};

} // namespace

std::vector<Vec3> PlaceWaypoints(const Polyline& course, bool circuit) {
    const Road road(course, circuit);
    std::vector<Vec3> waypoints;
    float last = -kStraightGap;
    for (float distance = kFirstWaypoint; distance < course.Length() - kSampling; distance += kSampling) {
        if (distance - last < road.GapAt(distance)) continue;
        waypoints.push_back(Lift(road.AimAt(distance)));
        last = distance;
    }
    waypoints.push_back(Lift(road.AimAt(course.Length())));
    return waypoints;
}

} // namespace sidestreet::content::city
