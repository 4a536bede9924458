#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace sidestreet {

/// Holds an object back for a while, in real time, whenever this component is enabled.
class EnableTimer final : public Component {
public:
    void OnEnable() override {
        objectToEnable->SetActive(false);
        World::PostAfter(enableTimeInSeconds, Guard([this] {
                             if (objectToEnable) objectToEnable->SetActive(true);
                         }));
    }

    int enableTimeInSeconds = 0;
    Handle<Node> objectToEnable;
};

} // namespace sidestreet
