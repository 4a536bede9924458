#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text_layout.h"

namespace sidestreet::ui {

/// A line of text standing in the 3D scene, centred on its node. It reads correctly from the side that the node's z
/// points to, so a node that looks at the camera shows it the right way round.
class WorldText : public Component {
public:
    static constexpr bool kCopyable = true;

    void OnFrame() override;

    std::string text;
    TextStyle style; // its size is in metres

private:
    void Rebuild();

    std::string built_text_;
    TextStyle built_style_;
};

} // namespace sidestreet::ui
