/*
 * Swaps an icon's sprite each time the summed step time reaches kShownSeconds, going round a list
 * copied at the start from a random position. An empty list leaves the icon as it is.
 */
#include "game/garage/livery/vinyls_button.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/common/vinyls.h"
#include "game/garage/menu.h"

namespace sidestreet {
namespace {

constexpr float kShownSeconds = 0.05f;

} // namespace

void Vinyls_Button::OnStart() {
    sprites = Handle<Menu>(World::Find<Menu>())->vinyl_browser.vinyl_manager->logos;
    index = Random::Range(0, static_cast<int>(sprites.size()));
}

void Vinyls_Button::OnStep() {
    if (timer < kShownSeconds) {
        timer += kStep;
    } else if (!sprites.empty()) {
        // Wraps from the last sprite to the first.
        index = (index + 1) % static_cast<int>(sprites.size());
        icon->sprite = sprites[index];
        timer = 0;
    }
}

} // namespace sidestreet
