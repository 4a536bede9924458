#include "game/drive/hud/name_tags.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/tags.h"
#include "game/drive/room_players.h"
#include "platform/rooms/network_view.h"

namespace sidestreet {
namespace {

constexpr float kTagHeight = 0.95f;   // m above the car's origin
constexpr float kReadableWithin = 70; // m

/// False when the tag is not to be seen.
bool PlaceTag(Node& tag, const Node& player, const Camera& camera) {
    const Vec3 sight = player.position() - camera.node().position();
    const float distance = glm::length(sight);
    const Vec3 on_screen = camera.ToScreen(player.position() + kUp * kTagHeight);
    if (Angle(camera.node().forward(), sight) >= 90 || on_screen.z <= 0 || distance >= kReadableWithin) return false;

    ui::PlaceAtScreenPoint(tag, Vec2(on_screen));
    tag.SetLocalScale(std::clamp(1 - distance / 150, 0.5f, 1.0f));
    const auto* view = player.Get<platform::NetworkView>();
    const std::string& name = player.Require<Car>().player_name;
    tag.child(0).Require<ui::Text>().text = view ? ShownPlayerName(view->owner(), name) : name;
    return true;
}

} // namespace

// Also runs outside a room, so that losing the server takes the tags away with the cars.
void NameTags::Players() {
    const std::vector<Node*> players = World::FindAllWithTag(tags::kNetPlayer);
    for (int i = 0; i < players_names_list->child_count(); ++i) {
        Node& tag = players_names_list->child(i);
        tag.SetActive(i < std::ssize(players) && PlaceTag(tag, *players[i], *Camera::Main()));
    }
}

} // namespace sidestreet
