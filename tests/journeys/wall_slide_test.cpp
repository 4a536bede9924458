#include "content/cars/bodies.h"
#include "content/city/districts/districts.h"
#include "content/city/layout.h"
#include "content/city/plan/road_graph.h"
#include "content/city/plan/walls.h"
#include "engine/physics/rigid_body.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

using namespace content::city;
using WallSlide = RacingTest;

struct Slide {
    float slowest = 1e9f; // m/s, once the car has been pressed against the wall for a second
    float lowest_up = 1;  // of the car's up axis
};

/// Every wall of the city, streets first, as the colliders are laid.
std::vector<Wall> CityWalls() {
    std::vector<Wall> walls = StreetWalls(GetRoadGraph());
    for (const Wall& wall : BuildDistricts(GetRoadGraph()).walls) walls.push_back(wall);
    return walls;
}

struct SlideCase {
    Vec2 from; // where the wall starts
    bool backward;
    float angle; // degrees into the wall
    float speed; // m/s
};

class WallSlideTest : public RacingTest, public testing::WithParamInterface<SlideCase> {
protected:
    /// Starts the car beside the wall that starts at `from`, 30 m short of its far end (or at its near end), heading
    /// `angle` degrees into it at `speed`, and holds the throttle and the steering into the wall for two and a half
    /// seconds. `backward` slides from the wall's end toward its start.
    Slide SlideAlong(Vec2 from, bool backward, float angle, float speed) {
        static const std::vector<Wall> walls = CityWalls();
        const auto wall =
            std::ranges::find_if(walls, [&](const Wall& w) { return glm::distance(w.from, from) < 0.05f; });
        EXPECT_NE(wall, walls.end());
        if (wall == walls.end()) return {};
        const Vec2 near = backward ? wall->to : wall->from, far = backward ? wall->from : wall->to;
        const Vec2 along = Normalized(far - near);
        const Vec2 road = -RightOf(Normalized(wall->to - wall->from));
        const Vec2 start = far - along * std::min(30.0f, glm::distance(near, far)) + road * 2.2f;
        const Vec2 heading = Normalized(along * std::cos(Radians(angle)) - road * std::sin(Radians(angle)));

        Car& racer = car();
        racer.node().SetPosition({start.x, content::kOriginHeight + 0.1f, start.y});
        racer.node().SetRotation(Euler(0, glm::degrees(std::atan2(heading.x, heading.y)), 0));
        racer.rig.carRigidBody->SetVelocity(racer.node().forward() * speed);
        racer.rig.carRigidBody->SetAngularVelocity({});
        racer.gearbox.gear = 3;
        const Key into = backward ? Key::kA : Key::kD;
        Slide slide;
        game->SetKey(Key::kW, true);
        game->SetKey(into, true);
        for (int step = 0; step < 150; ++step) {
            game->Frame();
            if (step > 60) slide.slowest = std::min(slide.slowest, glm::length(racer.rig.carRigidBody->velocity()));
            slide.lowest_up = std::min(slide.lowest_up, racer.node().up().y);
        }
        game->SetKey(into, false);
        game->SetKey(Key::kW, false);
        return slide;
    }
};

// A wall that follows a curve is many short boxes meeting at small angles. A car pressed against one slid into the
// hidden end of the next box where two met and was stopped dead.
TEST_P(WallSlideTest, CarSlidesPastTheJointsOfACurvedWall) {
    EnterCity();
    const SlideCase& slide_case = GetParam();
    const Slide slide = SlideAlong(slide_case.from, slide_case.backward, slide_case.angle, slide_case.speed);
    EXPECT_GT(slide.slowest, 10);
    EXPECT_GT(slide.lowest_up, 0.7f);
}

INSTANTIATE_TEST_SUITE_P(CurvedWalls, WallSlideTest,
                         testing::Values(SlideCase{{-367.14f, -330.96f}, false, 12, 22}, // turns about 6 degrees a box
                                         SlideCase{{-512.8f, 430.4f}, false, 25, 30}));

} // namespace
} // namespace sidestreet
