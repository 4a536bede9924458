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
constexpr float kIslandGap = 0.04f;

/// The right and up of someone who looks at a face along one of the six axes.
struct Aspect {
    Vec3 facing, right, up;
};

constexpr std::array<Aspect, 6> kAspects{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                          {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                          {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
                                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                          {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}};

const Aspect& AspectOf(const Facet& facet) {
    const Vec3 normal = facet.AreaNormal();
    return *std::ranges::max_element(kAspects, {},
                                     [&](const Aspect& aspect) { return glm::dot(aspect.facing, normal); });
}

} // namespace

LiveryMap::LiveryMap(const Design& design)
    : middle_z_((design.hull.nose.z + design.hull.tail.z) * 0.5f),
      nose_z_(design.hull.nose.z),
      nose_height_(std::max(design.hull.spine(nose_z_ - 0.2f), design.hull.edge(nose_z_ - 0.2f))),
      shelf_(kShelfStart) {}

Vec2 LiveryMap::OnChart(Chart chart, Vec3 point) const {
    if (chart == Chart::Side) return {kMiddle * 0.5f + point.z - middle_z_, point.y - 0.05f};
    if (chart == Chart::Tail) return {kMiddle + point.x, kTailBase + point.y};
    if (chart == Chart::Nose) return {kMiddle - point.x, kHoodFront - nose_height_ + point.y};
    return {kMiddle - point.x, kHoodFront + nose_z_ - point.z};
}

void LiveryMap::PackLoose(Shell& shell) {
    for (const Aspect& aspect : kAspects) {
        std::vector<Corner*> island;
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (Facet& facet : shell) {
            if (facet.finish.surface != Surface::Paint || facet.chart != Chart::Loose) continue;
            if (&AspectOf(facet) != &aspect) continue;
            for (Corner& corner : facet.corners) {
                corner.uv = {glm::dot(corner.position, aspect.right), glm::dot(corner.position, aspect.up)};
                low = glm::min(low, corner.uv);
                high = glm::max(high, corner.uv);
                island.push_back(&corner);
            }
        }
        if (island.empty()) continue;
        const Vec2 size = high - low + kIslandGap;
        if (shelf_.x + size.x > kShelfEnd) {
            shelf_ = {kShelfStart.x, shelf_.y + shelf_height_};
            shelf_height_ = 0.0f;
        }
        for (Corner* corner : island) corner->uv = (corner->uv - low + shelf_) / kLiverySpan;
        shelf_.x += size.x;
        shelf_height_ = std::max(shelf_height_, size.y);
    }
}

void LiveryMap::Unwrap(Shell& shell) {
    for (Facet& facet : shell) {
        if (facet.finish.surface != Surface::Paint || facet.chart == Chart::Loose) continue;
        for (Corner& corner : facet.corners) corner.uv = OnChart(facet.chart, corner.position) / kLiverySpan;
    }
    PackLoose(shell);
}

} // namespace sidestreet::content::bodywork
