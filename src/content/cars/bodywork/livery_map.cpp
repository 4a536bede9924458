/*
 * Gives painted facets their place on the livery texture. Unwrap sends each facet with a chart
 * through OnChart, a fixed projection in metres, and collects the loose ones. TakeIsland then
 * groups those into connected patches that face the same way, and Pack sets the patches side by
 * side in rows. The position in the rows is kept in the map, so further shells unwrapped with the
 * same map continue where the last one stopped.
 */
#include "content/cars/bodywork/livery_map.h"

#include <algorithm>
#include <array>
#include <limits>

#include "content/cars/bodies.h"

namespace sidestreet::content::bodywork {
namespace {

// Places on the texture, in metres from its bottom left.
constexpr float kMiddle = kLiverySpan * 0.5f;
constexpr float kTailBase = 1.5f;
constexpr float kHoodFront = 4.15f;
constexpr Vec2 kShelfStart{0.05f, 3.0f};
constexpr float kShelfEnd = kMiddle - 1.1f;
constexpr float kIslandGap = 0.03f;
constexpr float kCabinGap = 0.016f; // the cabin reaches that far into the hull

/// The right and up of someone who looks at a face along one of the six axes.
struct Aspect {
    Vec3 facing, right, up;
};

// Right cross up gives the opposite of facing in every row, so no island comes out mirrored
// against the others. A new row has to keep to this.
constexpr std::array<Aspect, 6> kAspects{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                          {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                          {{0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},
                                          {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                          {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}};

// Returns a reference into kAspects, which lets TakeIsland compare directions by address. On a tie
// the earlier row wins: a face tilted evenly between +x and +y counts as +x.
const Aspect& AspectOf(const Facet& facet) {
    const Vec3 normal = facet.AreaNormal();
    return *std::ranges::max_element(kAspects, {},
                                     [&](const Aspect& aspect) { return glm::dot(aspect.facing, normal); });
}

// Positions are compared exactly, so facets join only where their corners hold identical values.
bool Touch(const Facet& a, const Facet& b) {
    return std::ranges::any_of(a.corners, [&](const Corner& corner) {
        return std::ranges::count(b.corners, corner.position, &Corner::position) > 0;
    });
}

/// Takes the last facet, and all that join it and face the same way, out of `facets`.
std::vector<Facet*> TakeIsland(std::vector<Facet*>& facets) {
    std::vector<Facet*> island{facets.back()};
    facets.pop_back();
    const Aspect& aspect = AspectOf(*island[0]);
    // The island grows while it is being walked, so that neighbours of neighbours are found too.
    // The index stays valid when push_back moves the storage, as an iterator would not. `facets`
    // must not be empty on entry.
    for (std::size_t i = 0; i < island.size(); ++i) {
        std::erase_if(facets, [&](Facet* facet) {
            const bool joins = Touch(*island[i], *facet) && &AspectOf(*facet) == &aspect;
            if (joins) island.push_back(facet);
            return joins;
        });
    }
    return island;
}

} // namespace

// nose_height_ is computed from nose_z_, so nose_z_ must stay declared before it.
LiveryMap::LiveryMap(const Design& design)
    : middle_z_((design.hull.nose.z + design.hull.tail.z) * 0.5f),
      nose_z_(design.hull.nose.z),
      nose_height_(std::max(design.hull.spine(nose_z_ - 0.2f), design.hull.edge(nose_z_ - 0.2f))),
      shelf_(kShelfStart) {}

Vec2 LiveryMap::OnChart(Chart chart, Vec3 point) const {
    if (chart == Chart::CabinSide) return OnChart(Chart::Side, point + kUp * kCabinGap);
    if (chart == Chart::CabinTail) return OnChart(Chart::Tail, point + kUp * kCabinGap);
    if (chart == Chart::Side) return {kMiddle * 0.5f + point.z - middle_z_, point.y - 0.05f};
    if (chart == Chart::Tail) return {kMiddle + point.x, kTailBase + point.y};
    // Nose and top meet at kHoodFront: a point at nose_height_ lands at 4.15 m here, and so does
    // one at nose_z_ on the top. From there the top climbs, so that 1 m behind the nose is at
    // 5.15.
    if (chart == Chart::Nose) return {kMiddle - point.x, kHoodFront - nose_height_ + point.y};
    return {kMiddle - point.x, kHoodFront + nose_z_ - point.z};
}

void LiveryMap::Pack(const std::vector<Facet*>& island) {
    const Aspect& aspect = AspectOf(*island[0]);
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (Facet* facet : island) {
        for (Corner& corner : facet->corners) {
            // Until the island has its place, uv holds metres in the plane of the aspect.
            corner.uv = {glm::dot(corner.position, aspect.right), glm::dot(corner.position, aspect.up)};
            low = glm::min(low, corner.uv);
            high = glm::max(high, corner.uv);
        }
    }
    const Vec2 size = high - low + kIslandGap;
    if (shelf_.x + size.x > kShelfEnd) {
        // The new row starts above the tallest island of the old one, whose gap is already
        // counted: 0.25 m tall on the row at 3.0 puts the next row at 3.28.
        shelf_ = {kShelfStart.x, shelf_.y + shelf_height_};
        shelf_height_ = 0.0f;
    }
    for (Facet* facet : island) {
        for (Corner& corner : facet->corners) corner.uv = (corner.uv - low + shelf_) / kLiverySpan;
    }
    shelf_.x += size.x;
    shelf_height_ = std::max(shelf_height_, size.y);
}

void LiveryMap::Unwrap(Shell& shell) {
    std::vector<Facet*> loose;
    for (Facet& facet : shell) {
        if (facet.finish.surface != Surface::Paint) continue;
        if (facet.chart == Chart::Loose) {
            loose.push_back(&facet);
        } else {
            for (Corner& corner : facet.corners) corner.uv = OnChart(facet.chart, corner.position) / kLiverySpan;
        }
    }
    while (!loose.empty()) Pack(TakeIsland(loose));
}

} // namespace sidestreet::content::bodywork
