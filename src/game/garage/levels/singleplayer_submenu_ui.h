#pragma once

#include "engine/scene/component.h"
#include "game/garage/fwd.h"

namespace sidestreet::Levels {
class LevelsSO;
}

namespace sidestreet::SingleplayerSubmenu {

struct SliderWithPercent {
    float Value() const;
    void SetValue(float value);

    Handle<ui::Slider> slider;
    Handle<ui::Text> percentText;
};

/// How far the player has come in the city's races and on the ladder.
class SingleplayerSubmenuUI final : public Component {
public:
    void OnStart() override;

    // Set by the scene.
    SliderWithPercent openWorldSlider, levelsSlider;
    Handle<Levels::LevelsSO> levelsSo;
    int eventsCount = 1;
    int levelsCount = 1;
};

} // namespace sidestreet::SingleplayerSubmenu
