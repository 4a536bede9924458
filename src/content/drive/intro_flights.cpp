#include "content/drive/intro_flights.h"

#include "engine/core/curve.h"
#include "engine/scene/animator.h"
#include "engine/scene/world.h"
#include "game/car/cam.h"
#include "game/common/tags.h"

namespace sidestreet::content {
namespace {

/// A path round the player's car, each curve over the flight's progress. All end behind it, where the chase camera
/// takes over, and stay above the roofs of the cars that they cross.
struct Flight {
    AnimationInformation information;
    Curve bearing;  // degrees clockwise from the car's nose
    Curve distance; // m
    Curve height;   // m above the car's origin
};

// The lowest thing over a road is the strip of lights under a finish banner, 5 m up, and a grid ends up to 33 m short
// of its line: no flight climbs higher than this, or it would pass through the banner on its way down.
constexpr float kCeiling = 2.8f; // m above the car's origin

std::vector<Flight> Flights() {
    return {
        {.information = {"RaceIntro", 4}, // back down the grid, then round the car's side
         .bearing = {{0, -2}, {0.5f, -20}, {0.75f, -95}, {0.97f, -180}, {1, -180}},
         .distance = {{0, 38}, {0.5f, 9}, {0.75f, 5}, {1, 6.2f}},
         .height = {{0, kCeiling}, {0.45f, 1.9f}, {0.75f, 1.6f}, {1, 2}}},
        {.information = {"Showdown", 3.5f}, // from the front bumper, once along the flank
         .bearing = {{0, 5}, {0.3f, 35}, {0.7f, 125}, {0.97f, 180}, {1, 180}},
         .distance = {{0, 4.2f}, {0.5f, 4.6f}, {1, 6.2f}},
         .height = {{0, 0}, {0.5f, 1.3f}, {1, 2}}},
    };
}

/// Moves the intro's own node, which carries the camera, so that the camera stays where the flight ends when it is
/// handed back.
void Fly(const Flight& flight, Node& intro, float progress) {
    const Node* car = World::FindWithTag(tags::kPlayer);
    if (!car) return;
    const Vec3 outward = LookRotation(car->forward()) * Euler(0, flight.bearing(progress), 0) * kForward;
    intro.SetPosition(car->position() + outward * flight.distance(progress) + kUp * flight.height(progress));
    intro.LookAt(car->position() + kUp * (0.6f * progress));
}

} // namespace

SinematicCameraController& AddIntroFlights(Node& camera) {
    Node& node = World::Create("Intro Camera");
    auto& intro = node.Add<SinematicCameraController>();
    intro.cameraTransform = camera;
    intro.cameraController = camera.Require<CAM>();
    intro.camAnimator = node.Add<Animator>();
    intro.camAnimator->SetEnabled(false);
    for (const Flight& flight : Flights()) {
        const auto& [name, seconds] = intro.animationInformations.emplace_back(flight.information);
        intro.camAnimator->AddState(
            {name, seconds, [flight, moved = Handle<Node>(node)](float progress) { Fly(flight, *moved, progress); }});
    }
    return intro;
}

} // namespace sidestreet::content
