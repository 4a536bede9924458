/*
 * Checks the generated city plan as geometry, without driving in it: the ground tiles, walls close
 * it off, and starts, courses and traffic lanes lie where cars can use them. Most tests reduce to
 * two questions about a place, whether a drivable triangle lies under it and how far the nearest
 * wall is. Both are answered in plan, with heights dropped. The lane test treats the traffic
 * points as a graph instead.
 */
#include "content/city/layout.h"

#include <gtest/gtest.h>

#include <set>

#include "content/city/plan/walls.h"

namespace sidestreet::content {
namespace {

using namespace city;

const CityLayout& Layout() {
    return GetCityLayout();
}

bool IsDrivable(Vec3 place) {
    const Vec2 point = Flatten(place) + Vec2{0.013f, 0.007f}; // off the seams between triangles
    return std::ranges::any_of(Layout().drivable, [&](const auto& corners) {
        return Contains(Triangle{Flatten(corners[0]), Flatten(corners[1]), Flatten(corners[2])}, point);
    });
}

/// Metres to the nearest wall; 0 inside one.
float Clearance(Vec3 place) {
    // Built on the first call and kept, since the tests ask for thousands of places.
    static const std::vector<Wall> walls = StreetWalls(GetRoadGraph());
    float nearest = 1000;
    for (const Wall& wall : walls) {
        const Polygon footprint = wall.Footprint();
        // The distance to the edge alone would not tell a place deep inside a wall from one
        // standing clear of it, so inside counts as 0.
        nearest =
            std::min(nearest, Contains(footprint, Flatten(place)) ? 0 : DistanceToEdge(footprint, Flatten(place)));
    }
    return nearest;
}

Vec3 Ahead(const Pose& pose, float metres) {
    return pose.position + pose.rotation * kForward * metres;
}

// Compares sums of areas: a gap makes the covered sum too small and an overlap makes it too large.
// Signed areas also expose a triangle that is wound the wrong way, which would otherwise hide in
// the total.
TEST(CityLayout, RoadsPavementsAndBlocksTileTheCityWithoutGapOrOverlap) {
    float covered = 0;
    for (const auto& [a, b, c] : Layout().drivable) {
        const float area = SignedArea(Triangle{Flatten(a), Flatten(b), Flatten(c)});
        EXPECT_GT(area, 0) << "folded over at " << a.x << ", " << a.z;
        covered += area;
    }
    float enclosed = 0;
    for (const Block& block : GetRoadGraph().blocks) {
        if (block.use == BlockUse::Outskirts) {
            // The outskirts' line runs the other way round from the blocks', so its signed area is
            // negative and subtracting it adds the enclosed ground.
            enclosed -= SignedArea(block.building_line);
        } else if (block.use != BlockUse::DriftLot) {
            // The drift lot is left out here, so its ground has to be among the drivable triangles
            // for the sums to agree.
            covered += SignedArea(block.building_line);
        }
    }
    EXPECT_NEAR(covered, enclosed, 5.0f);
}

TEST(CityLayout, AWallStandsAtTheEdgeInEveryDirection) {
    const Block& outskirts = *std::ranges::find(GetRoadGraph().blocks, BlockUse::Outskirts, &Block::use);
    for (float degrees = 0.1f; degrees < 360; degrees += 0.5f) {
        const Vec3 outward = Euler(0, degrees, 0) * kForward;
        // Walks outward in steps of 1 m until just past the outskirts' line. The start, 400 m from
        // the origin, has to lie inside that line for the walk to find it.
        Vec3 probe = outward * 400.0f;
        while (Contains(outskirts.building_line, Flatten(probe))) probe += outward;
        EXPECT_LT(Clearance(probe + outward), 0.2f) << degrees;
        EXPECT_TRUE(Layout().bounds.Contains(probe - outward * 1.5f)) << degrees;
    }
}

TEST(CityLayout, CarsStartOnOpenGroundWithRoomAhead) {
    EXPECT_GE(Layout().spawns.size(), 8u);
    EXPECT_GE(Layout().invitations.size(), 20u);
    EXPECT_GE(Layout().level_spawns.size(), 5u);
    std::vector<std::vector<Pose>> lists{Layout().spawns, Layout().invitations, Layout().level_spawns};
    for (const Course& course : Layout().courses) lists.push_back(course.grid);
    for (const std::vector<Pose>& poses : lists) {
        for (const Pose& pose : poses) {
            SCOPED_TRACE(testing::Message() << pose.position.x << ", " << pose.position.z);
            EXPECT_TRUE(IsDrivable(pose.position));
            // Sampling at 0, 10 and 20 m keeps the first stretch ahead of a car clear, not just
            // its own place.
            for (const float metres : {0.0f, 10.0f, 20.0f}) EXPECT_GT(Clearance(Ahead(pose, metres)), 4);
        }
    }
    for (const Pose& spawn : Layout().spawns) {
        for (const Pose& invitation : Layout().invitations) {
            EXPECT_GT(glm::distance(spawn.position, invitation.position), 40);
        }
    }
}

TEST(CityLayout, CoursesKeepToTheRoadsAndHaveTheRightLength) {
    EXPECT_EQ(std::ranges::count(Layout().courses, "Sprint", &Course::type), 6);
    EXPECT_EQ(std::ranges::count(Layout().courses, "Circuit", &Course::type), 6);
    for (const Course& course : Layout().courses) {
        SCOPED_TRACE(course.name);
        constexpr float kRacePace = 30; // m/s
        // A sprint must be 1800 to 3600 m long, a circuit 900 to 1800 m.
        const float shortest = kRacePace * (course.type == "Sprint" ? 60 : 30);
        EXPECT_GT(course.length, shortest);
        EXPECT_LT(course.length, 2 * shortest);
        for (size_t i = 1; i < course.centre_line.size(); ++i) {
            ASSERT_GT(Clearance(course.centre_line[i]), 9) << i;
            ASSERT_GT(glm::distance(course.centre_line[i - 1], course.centre_line[i]), 3.5f) << "doubles back at " << i;
        }
        Vec3 from = course.grid.front().position;
        for (const Vec3& to : course.waypoints) {
            // Follows the straight line between waypoints, which may cut a corner that the centre
            // line goes round. Steps of 2 % put a sample every 4 m on a leg of 200 m.
            for (float t = 0; t < 1; t += 0.02f) ASSERT_GT(Clearance(Lerp(from, to, t)), 4) << to.x << ", " << to.z;
            from = to;
        }
    }
}

TEST(CityLayout, NoCarCanPassAFinishWithoutBeingCounted) {
    for (const Course& course : Layout().courses) {
        SCOPED_TRACE(course.name);
        const Pose finish = course.checkpoints.back().pose;
        // Exactly 0 means inside a wall: both walls reach to within 9.9 m of the middle, which
        // leaves no way round the finish.
        for (const float side : {-9.9f, 9.9f})
            EXPECT_EQ(Clearance(finish.position + finish.rotation * kRight * side), 0);
        if (course.type == "Sprint") {
            // Measured along the finish's heading, so the last waypoint lies well beyond the line
            // and a car steering for it has to cross.
            EXPECT_GT(glm::dot(course.waypoints.back() - finish.position, finish.rotation * kForward), 35);
        }
    }
}

TEST(CityLayout, TrafficReachesEveryLaneFromEveryOtherOnTheRightOfTheRoad) {
    const std::vector<LanePoint>& points = Layout().lane_points;
    EXPECT_LE(points.size(), 1500u);
    std::vector<std::vector<int>> forward(points.size());
    std::vector<std::vector<int>> backward(points.size());
    for (int i = 0; i < std::ssize(points); ++i) {
        const Pose& pose = points[i].pose;
        SCOPED_TRACE(testing::Message() << pose.position.x << ", " << pose.position.z);
        forward[i] = points[i].next;
        for (const int next : points[i].next) {
            // The same links reversed, for the second search below.
            backward[next].push_back(i);
            const Vec3 step = points[next].pose.position - pose.position;
            EXPECT_GE(glm::length(step), 10);
            EXPECT_LT(Angle(step, pose.rotation * kForward), 40);
        }
        // The side of the road matters only where traffic may appear; other points are excused.
        if (!points[i].may_spawn) continue;
        const RoadGraph& graph = GetRoadGraph();
        const Station centre = graph.At(graph.NearestPlace(Flatten(pose.position), Flatten(pose.rotation * kForward)));
        EXPECT_GT(glm::dot(Flatten(pose.position) - centre.at, RightOf(centre.heading)), 2);
    }
    // Reaching every point from point 0 along the links, and again along the reversed ones, proves
    // that each can be reached from each: any route can go by way of point 0.
    for (const auto& links : {forward, backward}) {
        std::set<int> reached{0};
        for (std::vector<int> open{0}; !open.empty();) {
            const int point = open.back();
            open.pop_back();
            for (const int next : links[point]) {
                // Only points seen for the first time are queued, so the search ends although the
                // lanes form loops.
                if (reached.insert(next).second) open.push_back(next);
            }
        }
        EXPECT_EQ(reached.size(), points.size());
    }
}

} // namespace
} // namespace sidestreet::content
