/*
 * Flies the camera through race intros and fails if it comes too near to anything it could clip.
 * RaceIntro starts a flight, records the camera's place before each frame until the chase camera
 * has held it for a while, and hands the list to ExpectClear. That checks the steps between frames
 * first, then fills the gaps with Densified and gives the points to Obstacles, which asks the
 * physics world for colliders and measures the distance to drawn triangles. The result is a set of
 * messages, so an empty set is a pass and a failure names what was met.
 */
#include <set>

#include <fmt/core.h>

#include "content/cars/bodies.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/drive/race/map_event.h"
#include "game/drive/sinematic_camera_controller.h"
#include "support/racing_test.h"

namespace sidestreet {
namespace {

// Nearer than this, something reaches past the camera's near plane at the corners of the picture and fills the screen.
constexpr float kClearance = 0.5f;     // m
constexpr float kSampleSpacing = 0.1f; // m along the flight
// Measured between two recorded frames, before Densified fills the gap; afterwards a cut would
// look like a smooth line of points.
constexpr float kLongestStep = 1;      // m from one frame to the next, where a glide would be a cut
constexpr int kHandOverFrames = 30;    // followed after the chase camera takes over

/// The nearest point of triangle abc to p.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // The dot products tell which part of the triangle p lies over: a corner, an edge or the face.
    // Corners and edges return early, so the order of the tests matters. With a (0,0,0), b
    // (1,0,0), c (0,1,0) and p (0.25,0.25,1), va is 0.5 and vb and vc are 0.25, no early return
    // applies, and the last line gives (0.25,0.25,0).
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

Bounds Grown(Bounds bounds, float by) {
    bounds.min -= Vec3{by};
    bounds.max += Vec3{by};
    return bounds;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

/// Whether something on or above `node` shows it only from some distances, and not from `distance`.
bool OutOfRange(const Node& node, Vec3 from) {
    // The distance runs from the node that carries the range, which may be a parent far from the
    // mesh itself. One enabled range that does not cover it is enough to hide the node, whatever
    // the others say.
    for (const Node* at = &node; at; at = at->parent()) {
        if (const auto* range = at->Get<DetailRange>();
            range && range->enabled() && !range->Covers(glm::distance(at->position(), from)))
            return true;
    }
    return false;
}

/// The camera's places along a flight, no further apart than `kSampleSpacing`.
std::vector<Vec3> Densified(const std::vector<Vec3>& frames) {
    std::vector<Vec3> points;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        // At least one step, so that a camera standing still adds its point and the division below
        // is never by zero. Frames 0.25 m apart give 2.5, rounded up to 3 steps of about 0.083 m.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(glm::distance(frames[i], frames[i + 1]) / kSampleSpacing)));
        // The end of each stretch is left out because the next stretch begins with it; the very
        // last frame is added after the loop.
        for (int step = 0; step < steps; ++step)
            points.push_back(glm::mix(frames[i], frames[i + 1], static_cast<float>(step) / steps));
    }
    if (!frames.empty()) points.push_back(frames.back());
    return points;
}

/// What the camera comes nearer to than `kClearance` along `path`: colliders, and every triangle that is drawn.
std::vector<std::string> Obstacles(const std::vector<Vec3>& path) {
    // A set, since neighbouring points meet the same thing again and again; equal names at the
    // same rounded height become one message.
    std::set<std::string> met;
    Bounds reach;
    for (const Vec3& point : path) {
        reach.Include(point);
        for (const Collider* collider : Physics::OverlapSphere(point, kClearance))
            met.insert(fmt::format("collider of '{}' at {:.1f} m up", collider->node().name(), point.y));
    }
    // Grown once, after all points are in, so that a mesh beside the path but within the clearance
    // still overlaps it.
    reach = Grown(reach, kClearance);
    World::ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.enabled() || !renderer.mesh || renderer.lies_on_ground) return;
        const Mat4& to_world = renderer.node().world_matrix();
        const Mesh& mesh = *renderer.mesh;
        if (!Overlap(mesh.bounds.Transformed(to_world), reach)) return;
        for (size_t submesh = 0; submesh < mesh.submeshes.size(); ++submesh) {
            // Submeshes beyond the last material share that last one.
            const Material& material = renderer.materials.at(std::min(submesh, renderer.materials.size() - 1));
            if (material.dissolve >= 1) continue;
            const Submesh& run = mesh.submeshes[submesh];
            // Three indices make a triangle, and the condition drops an incomplete one at the end.
            // A run of 6 from index 0 visits 0 and 3.
            for (std::uint32_t i = run.first_index; i + 2 < run.first_index + run.index_count; i += 3) {
                const Vec3 a = TransformPoint(to_world, mesh.vertices[mesh.indices[i]].position);
                const Vec3 b = TransformPoint(to_world, mesh.vertices[mesh.indices[i + 1]].position);
                const Vec3 c = TransformPoint(to_world, mesh.vertices[mesh.indices[i + 2]].position);
                Bounds triangle;
                for (const Vec3& corner : {a, b, c}) triangle.Include(corner);
                // A point outside this grown box is at least kClearance from the triangle, so the
                // exact distance is worked out for few points.
                triangle = Grown(triangle, kClearance);
                if (!Overlap(triangle, reach)) continue;
                for (const Vec3& point : path) {
                    if (!triangle.Contains(point)) continue;
                    // The range is tested per point, because a detail level hidden from one place
                    // on the path may be shown at the next. A hidden hit therefore doesn't end the
                    // search, while a visible one does.
                    if (glm::distance(ClosestOnTriangle(point, a, b, c), point) < kClearance &&
                        !OutOfRange(renderer.node(), point)) {
                        met.insert(fmt::format("drawn '{}' at {:.1f} m up", renderer.node().name(), point.y));
                        break;
                    }
                }
            }
        }
    });
    return {met.begin(), met.end()};
}

class RaceIntro : public RacingTest {
protected:
    RaceIntro() { EnterCity(); }

    /// Starts the race on `course` and follows the camera through its intro.
    std::vector<Vec3> FlyTheIntro(int course) {
        OfferCourse(course);
        AcceptInvitation();
        return FollowTheCamera();
    }

    /// Where the camera is drawn, frame by frame, through the flight that is about to start and on into the chase
    /// camera's hands.
    std::vector<Vec3> FollowTheCamera() {
        const Node& intro = hud().sinematicCameraController->node();
        // Recording has to wait for the camera to hang under the intro's node, or the frames
        // before the flight would use up the hand-over count.
        EXPECT_TRUE(game->RunUntil([&] { return camera().parent() == &intro; }, 10));
        std::vector<Vec3> frames;
        // The comparison adds 1 for each frame in which the camera is not under the intro's node
        // and 0 during the flight. The loop thus ends 30 such frames after the start, or at 600
        // frames if the intro never lets go.
        for (int after = 0; after < kHandOverFrames && frames.size() < 60 * 10; after += camera().parent() != &intro) {
            frames.push_back(camera().position());
            game->Frame();
        }
        return frames;
    }

    static void ExpectClear(const std::vector<Vec3>& frames, std::string_view where) {
        float longest = 0;
        for (size_t i = 1; i < frames.size(); ++i) longest = std::max(longest, glm::distance(frames[i - 1], frames[i]));
        EXPECT_LT(longest, kLongestStep) << where << ": the camera jumps";
        // Guards against a pass with nothing flown: if the intro never takes the camera,
        // FollowTheCamera returns just its 30 hand-over frames.
        EXPECT_GT(frames.size(), 60u) << where;
        EXPECT_THAT(Obstacles(Densified(frames)), testing::IsEmpty()) << where;
    }

    void ExpectEveryCourseClear() {
        const auto& courses = content::GetCityLayout().courses;
        for (int course = 0; course < std::ssize(courses); ++course) {
            ExpectClear(FlyTheIntro(course), courses[course].name);
            // The race is left before the next course is offered, so each flight starts from free
            // driving.
            game->Tap("Exit_Race");
            game->Run(1);
        }
    }
};

TEST_F(RaceIntro, NoFlightPassesThroughAnythingOnAnyCourse) {
    ExpectEveryCourseClear();
    SaveBridge::SetIntOP(BossSystem::WINNED_RACES_QTY_PPK, 5); // the boss race's own flight
    // The saved count changed after the city was entered, so the invitations are made anew before
    // the second pass.
    hud().invitations.ResetEvents();
    ExpectEveryCourseClear();
}

TEST_F(RaceIntro, TheDriftLevelsFlightPassesThroughNothingAtAnyStart) {
    for (const Pose& start : content::GetCityLayout().level_spawns) {
        hud().race.MovePlayerCar(start.position + kUp * content::kOriginHeight, start.rotation);
        // Lets the car settle, since the flight's target is taken from where its body stands.
        game->Run(1);
        const Node& body = car().node();
        // Started directly, without a race, aimed 0.3 m above the body along the car's own up
        // direction.
        hud().sinematicCameraController->StartAnimation(SinematicCameraController::kShowdownIntro,
                                                        body.position() + body.up() * 0.3f,
                                                        LookRotation(body.forward()));
        ExpectClear(FollowTheCamera(), fmt::format("the start at {} {}", start.position.x, start.position.z));
    }
}

} // namespace
} // namespace sidestreet
