#include "content/cars/bodies.h"
#include "content/city/districts/districts.h"
#include "content/city/layout.h"
#include "content/city/plan/road_graph.h"
#include "content/city/scenery/props.h"
#include "engine/physics/rigid_body.h"
#include "game/common/tags.h"
#include "game/drive/breakaway.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_controller.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

using namespace content::city;
using CarTraficSystem::TrafficCar;

const Scenery& CityScenery() {
    static const Scenery scenery = BuildDistricts(GetRoadGraph());
    return scenery;
}

/// Where the props of one kind stand, as the city places them: those that stand firm, or those that snap.
std::vector<Vec3> Placed(std::span<const Prop> kinds, bool loose) {
    std::vector<Vec3> places;
    for (const std::vector<Batch>& block : loose ? std::vector<std::vector<Batch>>{} : CityScenery().blocks) {
        for (const Batch& batch : block) {
            for (const Piece& piece : batch.props) {
                for (const Prop& kind : kinds) {
                    if (piece.mesh == kind.parts.front().mesh) places.push_back(piece.pose.position);
                }
            }
        }
    }
    for (const std::vector<LooseProp>& block :
         loose ? CityScenery().loose_props : std::vector<std::vector<LooseProp>>{}) {
        for (const LooseProp& loose : block) {
            for (const Prop& kind : kinds) {
                if (loose.prop == &kind) places.push_back(loose.pose.position);
            }
        }
    }
    return places;
}

/// The posts of the direction signs over the roads, which are drawn with the street.
std::vector<Vec3> SignPosts() {
    std::vector<Vec3> places;
    const std::vector<Wall>& walls = CityScenery().walls;
    for (size_t i = 0; i + 3 < walls.size(); ++i) {
        if (walls[i].depth != 0.45f || walls[i].height != 8.6f) continue;
        Vec2 middle{};
        for (size_t side = 0; side < 4; ++side) middle += walls[i + side].from / 4.0f;
        places.push_back({middle.x, 0, middle.y});
        i += 3;
    }
    return places;
}

/// Every post and trunk that a car can meet on the pavements.
std::vector<Vec3> EveryProp() {
    const Props& props = GetProps();
    std::vector<Vec3> all = SignPosts();
    for (const std::span<const Prop> kinds :
         {std::span<const Prop>(props.palms), std::span<const Prop>(props.green_trees),
          std::span<const Prop>(props.autumn_trees), std::span(&props.street_lamp, 1), std::span(&props.lantern, 1),
          std::span(&props.traffic_light, 1), std::span(&props.floodlight, 1)}) {
        for (const bool loose : {false, true}) {
            const std::vector<Vec3> placed = Placed(kinds, loose);
            all.insert(all.end(), placed.begin(), placed.end());
        }
    }
    return all;
}

/// Notes every car that stands still for `patience` seconds within reach of a prop.
class StuckWatch {
public:
    explicit StuckWatch(double patience) : patience_(patience), props_(EveryProp()) {}

    void Look(const Node& car, double now) {
        Seen& seen = seen_[&car];
        const Vec3 at = car.position();
        if (glm::distance(at, seen.at) > 1) seen = {at, now};
        if (now - seen.since < patience_ || seen.reported) return;
        seen.reported = true;
        for (const Vec3& prop : props_) {
            if (glm::distance(Vec2{prop.x, prop.z}, Vec2{at.x, at.z}) < 4) stuck.push_back(at);
        }
    }

    std::vector<Vec3> stuck;

private:
    struct Seen {
        Vec3 at{1e9f};
        double since = 0;
        bool reported = false;
    };
    double patience_;
    std::vector<Vec3> props_;
    std::map<const Node*, Seen> seen_;
};

class StreetProps : public RacingTest {
protected:
    StreetProps() {
        EnterCity();
        hud().trafficController->ToggleTraffic(false);
        game->Run(0.5);
    }

    struct Run {
        bool through = false; // the car's middle went where the post stands
        float speed_past = 0; // m/s as it did
        float farthest = 0;   // m that the car's middle came, out of the run-up
        bool snapped = false;
        float spin_after = 0; // rad/s of the car, in the step in which the post snapped
    };

    /// Sets the car on the nearest lane, `run_up` metres short of the prop and at `speed`, and holds the throttle.
    Run DriveInto(Vec3 prop, float speed, float run_up = 7, bool throttle = true, float aside_by = 0) {
        const auto& lanes = content::GetCityLayout().lane_points;
        const auto nearest = std::ranges::min_element(lanes, {}, [&](const content::LanePoint& lane) {
            return glm::distance(Flatten(lane.pose.position), Flatten(prop));
        });
        const Vec2 toward = glm::normalize(Flatten(prop) - Flatten(nearest->pose.position));
        const Vec2 start = Flatten(prop) - toward * run_up + Vec2{toward.y, -toward.x} * aside_by;
        Car& racer = car();
        racer.node().SetPosition({start.x, content::kOriginHeight, start.y});
        racer.node().SetRotation(Euler(0, glm::degrees(std::atan2(toward.x, toward.y)), 0));
        racer.rig.carRigidBody->SetVelocity(racer.node().forward() * speed);
        racer.rig.carRigidBody->SetAngularVelocity({});
        racer.gearbox.gear = 3; // as a driver at this speed would be, or first gear's top-speed drag holds the car

        Run run;
        const Breakaway* post = PostAt(prop);
        game->SetKey(Key::kW, throttle);
        for (int step = 0; step < 90; ++step) {
            game->Frame();
            const Vec2 from_start = Flatten(racer.node().position()) - start;
            const float along = glm::dot(from_start, toward);
            if (!run.snapped && post && post->broken()) {
                run.snapped = true;
                run.spin_after = glm::length(racer.rig.carRigidBody->angular_velocity());
            }
            const float aside = std::abs(from_start.x * toward.y - from_start.y * toward.x);
            run.farthest = std::max(run.farthest, along);
            if (along > run_up && aside < 0.6f && !run.through) {
                run.through = true;
                run.speed_past = glm::length(racer.rig.carRigidBody->velocity());
            }
        }
        game->SetKey(Key::kW, false);
        return run;
    }

    static Vec2 Flatten(Vec3 point) { return {point.x, point.z}; }

    static Breakaway* PostAt(Vec3 place) {
        for (Breakaway* post : World::FindAll<Breakaway>()) {
            if (glm::distance(Flatten(post->node().position()), Flatten(place)) < 0.01f) return post;
        }
        return nullptr;
    }
};

TEST_F(StreetProps, EachStopsACarThatNosesIntoIt) {
    const Props& props = GetProps();
    const std::pair<const char*, std::vector<Vec3>> kinds[] = {
        {"palm", Placed(props.palms, true)},
        {"street tree", Placed(props.green_trees, true)},
        {"park tree", Placed(props.autumn_trees, false)},
        {"street lamp", Placed(std::span(&props.street_lamp, 1), true)},
        {"lantern", Placed(std::span(&props.lantern, 1), true)},
        {"traffic light", Placed(std::span(&props.traffic_light, 1), true)},
        {"direction sign", SignPosts()},
    };
    for (const auto& [kind, places] : kinds) {
        ASSERT_GE(places.size(), 3u) << kind;
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 place = places[i * places.size() / 3];
            const Run run = DriveInto(place, 2, 4, false);
            EXPECT_FALSE(run.through) << kind << " " << i;
            EXPECT_GT(run.farthest, 1.5f) << kind << " " << i; // it came up to the post, which is 4 m from its middle
            if (const Breakaway* post = PostAt(place)) {
                EXPECT_FALSE(post->broken()) << kind << " " << i;
            }
        }
    }
}

TEST_F(StreetProps, SignPostsAndParkTreesStopACarAtSpeed) {
    const std::pair<const char*, std::vector<Vec3>> kinds[] = {
        {"park tree", Placed(GetProps().autumn_trees, false)},
        {"direction sign", SignPosts()},
    };
    for (const auto& [kind, places] : kinds) {
        ASSERT_GE(places.size(), 3u) << kind;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(DriveInto(places[i * places.size() / 3], 25).through) << kind << " " << i;
        }
    }
}

TEST_F(StreetProps, ThinOnesSnapOffAtSpeedAndTheCarDrivesOn) {
    const Props& props = GetProps();
    const std::pair<const char*, std::vector<Vec3>> kinds[] = {
        {"palm", Placed(props.palms, true)},
        {"street tree", Placed(props.green_trees, true)},
        {"street lamp", Placed(std::span(&props.street_lamp, 1), true)},
        {"lantern", Placed(std::span(&props.lantern, 1), true)},
        {"traffic light", Placed(std::span(&props.traffic_light, 1), true)},
    };
    for (const auto& [kind, places] : kinds) {
        ASSERT_GE(places.size(), 4u) << kind;
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 place = places[(2 * i + 1) * places.size() / 6];
            const Run run = DriveInto(place, 20);
            ASSERT_NE(PostAt(place), nullptr) << kind;
            EXPECT_TRUE(PostAt(place)->broken()) << kind << " " << i;
            EXPECT_TRUE(run.through) << kind << " " << i;
            EXPECT_GT(run.speed_past, 14) << kind << " " << i;
            // It is knocked down, or away against the wall behind the pavement, and stays near where it stood.
            game->Run(3);
            const Node& fallen = *PostAt(place)->fallen();
            EXPECT_TRUE(fallen.up().y < 0.9f || glm::distance(fallen.position(), place) > 2) << kind << " " << i;
            EXPECT_LT(glm::distance(fallen.position(), place), 40) << kind << " " << i;
        }
    }
}

TEST_F(StreetProps, ACornerThatClipsOneAtSpeedIsNotSentSpinning) {
    const Props& props = GetProps();
    const std::pair<const char*, std::vector<Vec3>> kinds[] = {
        {"palm", Placed(props.palms, true)},
        {"street lamp", Placed(std::span(&props.street_lamp, 1), true)},
        {"traffic light", Placed(std::span(&props.traffic_light, 1), true)},
    };
    for (const auto& [kind, places] : kinds) {
        for (size_t i = 0; i < 3; ++i) {
            for (const float aside : {-0.75f, 0.75f}) {
                const Run run = DriveInto(places[(2 * i + 1) * places.size() / 6], 40, 12, true, aside);
                // A post that stood firm would swing it round at 6 to 15 rad/s, and a car that spins at speed trips
                // over its own tyres.
                ASSERT_TRUE(run.snapped) << kind << " " << i << " " << aside;
                EXPECT_LT(run.spin_after, 1.5f) << kind << " " << i << " " << aside;
            }
        }
    }
}

TEST_F(StreetProps, TrafficNeverStandsCaughtOnThem) {
    hud().trafficController->ToggleTraffic(true);
    // The car is parked on the largest lot, out of everyone's way; traffic spawns and drives round it.
    hud().race.MovePlayerCar(content::GetCityLayout().level_spawns[2].position + kUp, {});
    StuckWatch watch(15);
    size_t standing = World::FindAll<Breakaway>().size();
    int seen = 0;
    for (int second = 0; second < 240; ++second) {
        game->Run(1);
        for (const TrafficCar* other : World::FindAll<TrafficCar>()) {
            watch.Look(other->node(), second);
            ++seen;
        }
    }
    EXPECT_GT(seen, 240 * 5);
    EXPECT_THAT(watch.stuck, testing::IsEmpty());
    const auto broken = std::ranges::count_if(World::FindAll<Breakaway>(), &Breakaway::broken);
    EXPECT_EQ(broken, 0) << "of " << standing;
}

TEST_F(StreetProps, BotsNeverStandCaughtOnThemInARace) {
    for (int course = 0; course < std::ssize(content::GetCityLayout().courses); ++course) {
        SCOPED_TRACE(course);
        OfferCourse(course);
        AcceptInvitation();
        const Race& race = *hud().current_race;
        ASSERT_TRUE(game->RunUntil([&] { return race.race_started; }, 30));
        // The player waits on the grid while the bots race.
        StuckWatch watch(8);
        const std::vector<Vec3>& waypoints = CurrentCourse().waypoints;
        for (int second = 0; second < 100; ++second) {
            game->Run(1);
            for (Node* bot : World::FindAllWithTag(tags::kBot)) {
                // A sprint's bots wait at the end of the path.
                if (glm::distance(bot->position(), waypoints.back()) > 40) watch.Look(*bot, second);
            }
        }
        EXPECT_THAT(watch.stuck, testing::IsEmpty());
        hud().race.Exit_Race();
        game->Run(12);
    }
}

} // namespace
} // namespace sidestreet
