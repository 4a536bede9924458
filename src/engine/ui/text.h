#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace sidestreet::ui {

/// UTF-8 text in its rectangle. Writing the fields costs nothing: it is laid out when it is next drawn.
class Text : public Graphic {
public:
    static constexpr bool kCopyable = true;

    void Draw(Brush& brush) const override;
    /// The glyphs as set in a box of that size.
    const TextLayout& LayoutIn(Vec2 box) const;

    std::string text;
    TextStyle style;
    Vec2 margins;     // kept free at the left and at the right
    std::string name; // in a listing; the node's name when empty

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box{-1};
        TextLayout layout;
    };
    mutable Cache cache_;
};

} // namespace sidestreet::ui
