#include "engine/physics/detail/wheel.h"

#include "engine/core/clock.h"
#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace sidestreet::physics {
namespace {

constexpr float kSubStep = kStep / Wheel::kSubSteps;

constexpr float kLeastShare = 0.05f;       // of the body's mass
constexpr float kSteepestGround = 0.3f;    // cosine; anything steeper is a wall
constexpr float kDeepestLean = 0.7f;       // cosine between ground and car; leaning further, it stands on no tyre
constexpr float kLightestGround = 0.1f;    // of the car's mass; a wheel rolls through loose debris
constexpr float kForwardSlipFloor = 4;     // m/s; slips are relative to the ground speed, but to no less than this
constexpr float kSidewaysSlipFloor = 1;    // m/s
constexpr float kBumpStopRate = 10;        // 1/s, at which an overrun is pushed back out
constexpr float kBumpStopTopSpeed = 0.75f; // m/s; any faster would throw the car
constexpr float kStandingSpeed = 0.3f;     // m/s
constexpr float kHoldSpring = 500;         // N/m for each kg carried
constexpr float kHoldDamper = 40;          // N s/m for each kg carried
constexpr float kAirDrag = 0.5f;           // 1/s, on the spin of a wheel in the air

} // namespace

void Wheel::Reset() {
    hit.reset();
    spin = 0;
    extension = owner_.settings.suspension_distance / 2;
}

void Wheel::Probe(Body& body) {
    const Quat rotation = body.node().rotation();
    const Vec3 forward = rotation * kForward;
    const auto ahead = [&](const Wheel* wheel) { return glm::dot(wheel->mount_ - body.motion.center, forward); };

    // The lever rule, so that a car whose weight is not midway between its axles still stands level.
    const auto count = static_cast<float>(body.wheels.size());
    float mean = 0, spread = 0;
    for (Wheel* wheel : body.wheels) {
        wheel->mount_ = wheel->owner_.node().position();
        mean += ahead(wheel) / count;
    }
    for (const Wheel* wheel : body.wheels) spread += (ahead(wheel) - mean) * (ahead(wheel) - mean);

    for (Wheel* wheel : body.wheels) {
        const float lever = spread > 0.01f ? mean * (ahead(wheel) - mean) / spread : 0;
        wheel->share_ = body.motion.mass * std::clamp(1 / count - lever, kLeastShare, 1.0f);
        wheel->FindGround(body, rotation);
        wheel->TrackStretch(body.motion);
        wheel->angle = WrapAngle(wheel->angle + Degrees(wheel->spin * kStep));
    }
}

void Wheel::FindGround(const Body& car, Quat rotation) {
    const WheelSettings& settings = owner_.settings;
    radius_ = std::max(settings.radius * std::abs(owner_.node().world_scale().y), 0.01f);
    inertia_ = settings.mass * radius_ * radius_ / 2;

    // From the top of the tyre, so that the ground is still found when a landing has pressed the wheel into it.
    const Vec3 up = rotation * kUp;
    const Ray ray{mount_ + up * radius_, -up, settings.suspension_distance + 2 * radius_};
    Simulation& simulation = Simulation::Current();
    RayHit nearest;
    const Volume* ground = nullptr;
    const Search search{kSolidGroups, simulation.layers.Meets(owner_.node().layer())};
    simulation.index.Cast(ray, search, [&](const Volume& volume, const RayHit& found) {
        const Body* other = volume.body;
        if (other && (other->assembly == car.assembly ||
                      (other->dynamic() && other->motion.mass < car.motion.mass * kLightestGround))) {
            return;
        }
        // A wall stays a wall when the car leans against it, or the tyres would drive up it. A car tipped onto its side
        // touches the ground with its flank and the tyres' shoulders, which neither carry it nor drive it.
        const bool wall = found.normal.y < kSteepestGround;
        const bool tipped = glm::dot(found.normal, up) < kDeepestLean;
        if (wall || tipped || (ground && found.distance >= nearest.distance)) return;
        nearest = found;
        ground = &volume;
    });

    const float reach = ground ? nearest.distance - 2 * radius_ : settings.suspension_distance;
    extension = std::max(reach, 0.0f);
    overrun_ = std::max(-reach, 0.0f);
    if (!ground) return hit.reset();

    hit = GroundHit{.point = nearest.point, .normal = nearest.normal};
    const float steer = Radians(owner_.steer_angle);
    const Vec3 heading = rotation * Vec3(std::sin(steer), 0, std::cos(steer));
    right_ = glm::normalize(glm::cross(nearest.normal, heading));
    forward_ = glm::cross(right_, nearest.normal);
    ground_velocity_ = ground->body ? ground->body->motion.VelocityAt(nearest.point) : Vec3{};
}

void Wheel::TrackStretch(const Motion& motion) {
    // These are the velocities that moved the body in the last step, so the stretch is the true distance crept.
    const Vec3 velocity = hit ? motion.VelocityAt(hit->point) - ground_velocity_ : Vec3{};
    const Vec2 creep{glm::dot(velocity, right_), glm::dot(velocity, forward_)};
    standing_ = hit && glm::length(creep) < kStandingSpeed && std::abs(spin * radius_) < kStandingSpeed;
    sideways_stretch_ = standing_ ? sideways_stretch_ + creep.x * kStep : 0;
    forward_stretch_ = standing_ ? forward_stretch_ + creep.y * kStep : 0;
}

void Wheel::SubStep(const Motion& seen, Motion& motion) {
    if (!hit) return SpinFreely();

    const Vec3 velocity = seen.VelocityAt(hit->point) - ground_velocity_;
    const float rising = glm::dot(velocity, hit->normal);
    const float ground_speed = glm::dot(velocity, forward_);
    hit->load = SpringLoad(rising);

    const Vec3 force = hit->normal * hit->load + forward_ * ForwardForce(ground_speed) +
                       right_ * SidewaysForce(ground_speed, glm::dot(velocity, right_));
    motion.Push(force * kSubStep + hit->normal * BumpStopImpulse(rising), hit->point);
}

float Wheel::SpringLoad(float rising) const {
    const WheelSettings& settings = owner_.settings;
    const float squeeze = settings.suspension_distance / 2 - extension;
    return share_ * std::max(-Physics::kGravity.y + settings.spring * squeeze - settings.damper * rising, 0.0f);
}

float Wheel::BumpStopImpulse(float rising) const {
    if (overrun_ <= 0) return 0;
    const float wanted = std::min(overrun_ * kBumpStopRate, kBumpStopTopSpeed);
    return share_ * std::max(wanted - rising, 0.0f) / 2;
}

float Wheel::ForwardForce(float ground_speed) {
    const FrictionCurve& curve = owner_.forward_friction;
    const float limit = hit->load * curve.Peak();
    const float brake = std::max(owner_.brake_torque, 0.0f);
    if (const float spare_brake = brake - std::abs(owner_.motor_torque); standing_ && spare_brake > 0) {
        spin = 0;
        return HoldingForce(forward_stretch_, ground_speed, std::min(limit, spare_brake / radius_));
    }
    forward_stretch_ = 0;

    // The tyre is far too stiff for an explicit step. Its force is taken as `slope` x the speed at which it slides at
    // the end of the sub-step, and the slope is read off the curve twice: at the old spin, then at the first answer.
    const float reference_speed = std::max(std::abs(ground_speed), kForwardSlipFloor);
    const float momentum = inertia_ * spin / kSubStep + owner_.motor_torque; // as a torque
    float slope = 0;
    for (int pass = 0; pass < 2; ++pass) {
        slope = hit->load * curve.GripPerSlip(std::abs(spin * radius_ - ground_speed) / reference_speed);
        slope /= reference_speed;
        const float turning = momentum + slope * ground_speed * radius_;
        const float braked = turning - std::clamp(turning, -brake, brake); // to zero and never through it
        spin = braked / (inertia_ / kSubStep + slope * radius_ * radius_);
    }
    const float sliding = spin * radius_ - ground_speed;
    hit->forward_slip = sliding / reference_speed;
    return std::min(std::abs(slope * sliding), limit) * (sliding < 0 ? -1.0f : 1.0f);
}

float Wheel::SidewaysForce(float ground_speed, float sideways_speed) {
    const FrictionCurve& curve = owner_.sideways_friction;
    hit->sideways_slip = std::atan(sideways_speed / std::max(std::abs(ground_speed), kSidewaysSlipFloor));
    if (standing_) return HoldingForce(sideways_stretch_, sideways_speed, hit->load * curve.Peak());

    const float half_of_stopping = share_ * std::abs(sideways_speed) / kSubStep / 2;
    return -std::copysign(std::min(hit->load * curve.Grip(std::abs(hit->sideways_slip)), half_of_stopping),
                          sideways_speed);
}

float Wheel::HoldingForce(float& stretch, float speed, float limit) const {
    limit = std::max(limit, 0.0f);
    const float longest = limit / (share_ * kHoldSpring);
    stretch = std::clamp(stretch, -longest, longest);
    return std::clamp(-share_ * (kHoldSpring * stretch + kHoldDamper * speed), -limit, limit);
}

void Wheel::SpinFreely() {
    const float driven = spin * (1 - kAirDrag * kSubStep) + owner_.motor_torque * kSubStep / inertia_;
    const float braking = std::max(owner_.brake_torque, 0.0f) * kSubStep / inertia_;
    spin = driven - std::clamp(driven, -braking, braking);
}

} // namespace sidestreet::physics
