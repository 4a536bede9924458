#include "content/collision_layers.h"

#include "engine/physics/physics.h"
#include "game/common/tags.h"

namespace sidestreet::content {

// Scenery, cars and traffic all meet one another, as every layer does until told otherwise.
void SetUpCollisionLayers() {
    using namespace layers;
    Physics::SetLayerMeets(kPathPoint, MaskOf(kTraffic));
    Physics::SetLayerMeets(kTrafficSpawn, MaskOf(kPathfinder));
    Physics::SetLayerMeets(kPathfinder, MaskOf(kTrafficSpawn));
    Physics::SetLayerMeets(kTrafficSensor, MaskOf(kTraffic, kCar));
    Physics::SetLayerMeets(kRaceTrigger, MaskOf(kCar));
    Physics::SetLayerMeets(kDebris, MaskOf(kScenery));
    Physics::SetLayerMeets(kBullet, MaskOf(kScenery, kCar, kTraffic));
}

} // namespace sidestreet::content
