#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// Runs a button's icon through the vinyl logos.
class Vinyls_Button final : public Component {
public:
    void OnStart() override;
    void OnStep() override;

    Handle<ui::Image> icon;

private:
    std::vector<Sprite> sprites;
    float timer = 0; // s
    int index = 0;
};

} // namespace sidestreet
