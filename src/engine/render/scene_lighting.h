#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// Lights its scene. Without one a scene is lit evenly, on black.
class SceneLighting : public Component {
public:
    explicit SceneLighting(Lighting lighting) : lighting(std::move(lighting)) {}

    Lighting lighting;
};

} // namespace sidestreet
