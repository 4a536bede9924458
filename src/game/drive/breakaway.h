#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

class Node;

/// A thin post of the street, such as a lamp or a traffic light, standing on its node's origin. A car that only noses
/// into it is stopped by its collider; one that closes on it faster than `breaking_speed` snaps it off at the foot
/// and drives on, a little slower, while the post falls. What is down lies where it fell, and stops no car.
///
/// The post is drawn merged with the other posts of its block: each of `looks` is a merged, switched-off node whose
/// parent draws the whole group, and which the fall takes out of it.
class Breakaway final : public Component {
public:
    std::vector<Handle<Node>> looks;
    std::vector<Bounds> falls; // the boxes of the post when it is down, in the node's own space
    float mass = 100;          // kg
    float breaking_speed = 4;  // m/s

    bool broken() const { return broken_; }
    /// What lies on the road once the post is down, for as long as it does.
    const Handle<Node>& fallen() const { return fallen_; }

    void OnContact(const Contact& contact) override;

private:
    void Fall(Vec3 car_velocity);

    bool broken_ = false;
    Handle<Node> fallen_;
};

/// Draws the switched-off children of `group` as one mesh on its own renderer, as they stand now.
void MergeLooks(Node& group);

} // namespace sidestreet
