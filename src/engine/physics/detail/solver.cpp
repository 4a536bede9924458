/*
 * Feeds the game's solids to Bullet, runs one fixed step at a time and turns Bullet's contact
 * manifolds into `Touch` records. Moving bodies and constraints join the world, while obstacles
 * enter only its broad phase, where the pair filter decides what may meet. The collision pass then
 * finds contacts, and those on joined walls go through a callback that may shift them before the
 * impulses are solved. Both kinds of object carry an untyped user pointer, a `Body` for rigid
 * bodies and a `Volume` for obstacles, so its type must be settled before each cast.
 */
#include "engine/physics/detail/solver.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/convert.h"

namespace sidestreet::physics {
namespace {

constexpr int kPoolSize = 512;         // pairs that Bullet can keep without asking for memory
constexpr float kLeastBounceSpeed = 2; // m/s; slower contacts come to rest

const Body* BodyOf(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? static_cast<const Body*>(object.getUserPointer()) : nullptr;
}

// Bullet gives child -1 for a shape that is no compound; as a `size_t` that is huge, so it falls
// back to solid 0. A body needs at least one solid, in the same order as the compound's children.
Volume* VolumeOf(const btCollisionObject& object, int child) {
    const Body* body = BodyOf(object);
    if (!body) return static_cast<Volume*>(object.getUserPointer());
    const auto index = static_cast<size_t>(child);
    return body->solids()[index < body->solids().size() ? index : 0];
}

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerMatrix& matrix) : matrix_(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        // After the swap `a` is the moving one, if either is. Obstacles are static, so `a` is then
        // a rigid body and `BodyOf` cannot give null for it.
        if (a->isStaticOrKinematicObject()) std::swap(a, b);
        if (a->isStaticOrKinematicObject()) return false;

        const Body& body = *BodyOf(*a);
        const Body* other = BodyOf(*b);
        if (other && other->assembly == body.assembly) return false;
        const LayerMask layers = other ? other->layers() : MaskOf(VolumeOf(*b, 0)->layer);
        // One solid that meets one of the other's layers admits the whole pair.
        return std::ranges::any_of(body.solids(), [&](Volume* solid) { return matrix_.Meets(solid->layer) & layers; });
    }

private:
    const LayerMatrix& matrix_;
};

// Makes Bullet's protected single step callable, so that `Solve` can bypass `stepSimulation` and
// its time accumulator.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 2 * kPoolSize;
    return info;
}

// Sums the impulses of a manifold but takes place and solids from its hardest point: impulses of 3
// and 5 along one normal give 8, at the point of the 5. Overlapping points count even with no
// impulse, so a touch may carry zero.
std::optional<Touch> TouchOf(const btPersistentManifold& manifold) {
    const btManifoldPoint* hardest = nullptr;
    Vec3 impulse;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue; // near, but not pressing
        impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
        if (!hardest || point.getAppliedImpulse() > hardest->getAppliedImpulse()) hardest = &point;
    }
    if (!hardest) return std::nullopt;

    Volume* a = VolumeOf(*manifold.getBody0(), hardest->m_index0);
    Volume* b = VolumeOf(*manifold.getBody1(), hardest->m_index1);
    const Vec3 point = FromBullet(hardest->getPositionWorldOnB()), normal = FromBullet(hardest->m_normalWorldOnB);
    // Bullet's normal points from b to a. With ids 9 and 4 the two trade places, so normal and
    // impulse change sign to stay "toward the first" and "on the first".
    return a->id < b->id ? Touch{a, b, point, normal, impulse} : Touch{b, a, point, -normal, -impulse};
}

/// Moves a contact that Bullet found on the hidden end of a wall box, where it meets the next, onto the wall's side.
/// Wall boxes that follow a curve meet at small angles, and the end of the next box lay just inside the car's corner
/// as it slid past the joint: pushed out through that end, the car was stopped dead.
bool OntoSideOfWall(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                    const btCollisionObjectWrapper* second, int, int) {
    const bool wall_first =
        first->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    const btCollisionObject& wall = *(wall_first ? first : second)->getCollisionObject();
    const btCollisionObject& other = *(wall_first ? second : first)->getCollisionObject();
    // A rigid body's user pointer is no `Volume`, so the cast below must not be reached for one.
    if (BodyOf(wall)) return false;
    const Volume& volume = *static_cast<const Volume*>(wall.getUserPointer());

    // The normal points out of the solid that holds the second point; which of the two is the wall, the wall's
    // middle tells.
    const Vec3 on_a = FromBullet(point.m_positionWorldOnA), on_b = FromBullet(point.m_positionWorldOnB);
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    const bool wall_second = glm::dot(normal, (on_a + on_b) * 0.5f - volume.pose.position) > 0;
    // The flag and the geometry must agree on which side the wall is; otherwise the contact stays
    // as Bullet made it.
    if (wall_second == wall_first) return false;
    const Vec3 inside = wall_second ? on_a : on_b;
    const auto exit = volume.shape.ExitBesideJoint(volume.pose, inside, wall_second ? normal : -normal);
    if (!exit) return false;

    const Vec3 on_wall = inside + exit->normal * exit->depth;
    point.m_normalWorldOnB = ToBullet(wall_second ? exit->normal : -exit->normal);
    // Negative distance means overlap: an exit depth of 0.05 is stored as -0.05.
    point.m_distance1 = -exit->depth;
    point.m_positionWorldOnA = ToBullet(wall_second ? inside : on_wall);
    point.m_positionWorldOnB = ToBullet(wall_second ? on_wall : inside);
    const btCollisionObject& a = wall_second ? other : wall;
    const btCollisionObject& b = wall_second ? wall : other;
    // Bullet recomputes the world points from the local ones when it refreshes a manifold, so
    // stale local points would undo the move.
    point.m_localPointA = a.getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB = b.getWorldTransform().invXform(point.m_positionWorldOnB);
    return true;
}

} // namespace

struct Solver::Parts {
    explicit Parts(const LayerMatrix& layers) : filter(layers) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;

        // The general algorithm misses a small sphere against a large box.
        box_sphere.m_swapped = true;
        // A pair can arrive in either order, so both are registered. The dispatcher keeps only
        // pointers to these functions, which is why they are members.
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphere_box);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &box_sphere);
        // This callback is global to the process. Bullet calls it only when one of the two objects
        // has the custom material flag.
        gContactAddedCallback = OntoSideOfWall;
    }

    btSphereBoxCollisionAlgorithm::CreateFunc sphere_box, box_sphere;
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    // Declared last because it is built on the members above and, being destroyed first, can still
    // use them while it cleans up.
    SteppedWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

Solver::Solver(const LayerMatrix& layers) : parts_(std::make_unique<Parts>(layers)) {}

// Defined here, where `Parts` is complete, as `unique_ptr` needs that to delete it.
Solver::~Solver() = default;

// The caller owns the result and must pass it to `RemoveObstacle` before destroying it. Bullet
// keeps pointers to the volume and its shape, so both must stay in place until then.
std::unique_ptr<btCollisionObject> Solver::AddObstacle(Volume& volume) {
    auto obstacle = std::make_unique<btCollisionObject>();
    obstacle->setUserPointer(&volume);
    obstacle->setCollisionShape(&volume.shape.bullet());
    obstacle->setWorldTransform(ToBullet(volume.pose));
    obstacle->setFriction(volume.collider->friction);
    obstacle->setRestitution(volume.collider->bounce);
    obstacle->forceActivationState(ISLAND_SLEEPING);
    if (volume.shape.joined()) {
        obstacle->setCollisionFlags(obstacle->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    }

    // Into the broad phase only: the world would walk over it several times a step.
    const Bounds bounds = volume.shape.BoundsAt(volume.pose);
    // Making the proxy can run the pair filter at once, so the user pointer has to be set by now.
    obstacle->setBroadphaseHandle(parts_->broadphase.createProxy(
        ToBullet(bounds.min), ToBullet(bounds.max), volume.shape.bullet().getShapeType(), obstacle.get(),
        btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter, &parts_->dispatcher));
    ++obstacles_added_;
    quiet_steps_ = 0;
    return obstacle;
}

void Solver::RemoveObstacle(btCollisionObject& obstacle) {
    parts_->broadphase.destroyProxy(obstacle.getBroadphaseHandle(), &parts_->dispatcher);
}

void Solver::AddBody(btRigidBody& body) {
    // Bullet skips pairs in which both objects sleep, and obstacles are put to sleep, so a dozing
    // body would lose its contacts with them.
    body.forceActivationState(DISABLE_DEACTIVATION);
    parts_->world.addRigidBody(&body);
}

void Solver::RemoveBody(btRigidBody& body) {
    parts_->world.removeRigidBody(&body);
}

// Linked bodies still collide unless the pair filter finds them in one assembly.
void Solver::AddConstraint(btTypedConstraint& constraint) {
    parts_->world.addConstraint(&constraint);
}

void Solver::RemoveConstraint(btTypedConstraint& constraint) {
    parts_->world.removeConstraint(&constraint);
}

void Solver::Solve(std::vector<Touch>& touches) {
    parts_->world.getSolverInfo().m_timeStep = kStep;
    parts_->world.internalSingleStepSimulation(kStep);
    BalanceObstacles();

    touches.clear();
    for (int i = 0; i < parts_->dispatcher.getNumManifolds(); ++i) {
        if (const auto touch = TouchOf(*parts_->dispatcher.getManifoldByIndexInternal(i))) touches.push_back(*touch);
    }
}

void Solver::BalanceObstacles() {
    // The broad phase moves whatever has stood still for its stages into a tree of its own, one by one.
    constexpr int kMany = 128;
    // Counting starts once 128 have been added, and each new obstacle restarts it. With Bullet's
    // two stages, the first two quiet steps return here and the third rebuilds.
    if (obstacles_added_ < kMany || ++quiet_steps_ <= btDbvtBroadphase::STAGECOUNT) return;
    parts_->broadphase.m_sets[btDbvtBroadphase::FIXED_SET].optimizeTopDown(8);
    // Tells Bullet that no leaves are left for its own gradual rebalancing, since the whole tree
    // has just been rebuilt.
    parts_->broadphase.m_fixedleft = 0;
    obstacles_added_ = 0;
}

} // namespace sidestreet::physics
