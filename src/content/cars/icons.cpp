/*
 * Renders cars and rims to textures and caches the resulting sprites. On the first request for an
 * id, the icon function picks a camera and passes Photograph a callback that places the model on a
 * temporary node. Later requests return the cached sprite without drawing again.
 */
#include "content/cars/icons.h"

#include <array>
#include <string>

#include "content/art/skies.h"
#include "content/cars/designs/designs.h"
#include "content/cars/rims.h"
#include "content/cars/show_car.h"
#include "engine/render/render_texture.h"
#include "engine/scene/world.h"

namespace sidestreet::content {
namespace {

constexpr int kCarIconHeight = 320;
constexpr int kRimIconSize = 256;

/// A picture of what `arrange` hangs on a node that never enters play.
Sprite Photograph(std::string_view name, int height, const View& view, const Template& arrange) {
    Node& stage = World::Create("Icon");
    // Switched off before anything is added, so the model does not come alive in the world.
    stage.SetActive(false);
    arrange(stage);
    Snapshot snapshot{.view = view, .lighting = StudioLight()};
    // Has to come before Destroy, while the model still exists.
    snapshot.Add(stage);
    stage.Destroy();

    const auto texture = std::make_shared<RenderTexture>(static_cast<int>(height * view.aspect), height);
    texture->Record(std::move(snapshot));
    return {.texture = texture, .name = std::string(name)};
}

} // namespace

Sprite CarIcon(BodyId body) {
    static std::array<Sprite, kBodyCount> icons;
    Sprite& icon = icons.at(static_cast<std::size_t>(body));
    if (!icon) {
        const BodyDimensions size = DimensionsOf(body);
        const Vec3 target{0.1f, size.collider_center.y - 0.2f, size.collider_center.z + 0.15f};
        // The camera backs away with the car's length: for 4.0 the offset is 4.5 times the vector,
        // or {5.4, 1.35, 5.4}.
        const Vec3 eye = target + Vec3{1.2f, 0.3f, 1.2f} * (size.collider_size.z + 0.5f);
        icon = Photograph(DesignOf(body).plate, kCarIconHeight, View::Looking(eye, target, 17.0f, 2.0f),
                          [&](Node& stage) { AddShowCar(stage, body, ShowColor(body)).shadow->SetActive(false); });
    }
    return icon;
}

Sprite RimIcon(int rim) {
    static std::array<Sprite, kRimCount> icons;
    // A reference into the cache, so the assignment below fills the slot. A rim out of range makes
    // at throw.
    Sprite& icon = icons.at(rim);
    if (!icon) {
        icon = Photograph(RimName(rim), kRimIconSize,
                          View::Looking({7.0f, 0.5f, 1.2f}, {0.15f, 0.0f, 0.0f}, 18.0f, 1.0f), [&](Node& stage) {
                              AddShowWheel(stage, rim, kWhite).SetLocalScale({0.75f, 1.0f, 1.0f});
                          });
    }
    return icon;
}

} // namespace sidestreet::content
