/*
 * Fills two progress bars once, at the start: the share of events saved as passed, and the share
 * of the ladder that is open. Both counts are divisors, so the scene must not set them to zero.
 */
#include "game/garage/levels/singleplayer_submenu_ui.h"

#include "engine/core/text_format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/common/event_keys.h"
#include "game/services/levels.h"
#include "game/services/save_bridge.h"

namespace sidestreet::SingleplayerSubmenu {

float SliderWithPercent::Value() const {
    return slider->value();
}

void SliderWithPercent::SetValue(float value) {
    slider->SetValue(value);
    // Read back, so that the text agrees with what the slider holds.
    percentText->text = FormatPercent(Value());
}

void SingleplayerSubmenuUI::OnStart() {
    int passed = 0;
    for (int event = 0; event < eventsCount; ++event) passed += SaveBridge::GetIntOP(EventKey(event, "Passed"), 0) == 1;
    // 3 passed out of 12 give 0.25.
    openWorldSlider.SetValue(static_cast<float>(passed) / static_cast<float>(eventsCount));
    levelsSlider.SetValue(static_cast<float>(levelsSo->LastOpenLevelIndex()) / static_cast<float>(levelsCount));
}

} // namespace sidestreet::SingleplayerSubmenu
