#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// The sprite sets. A category is a set's position below; the saves hold its name instead.
class Vinyls : public Component {
public:
    enum Category { kShapes, kNumbers, kLogos, kPatterns, kOther, kEmojis };

    /// Any name but "logos", "patterns", "other" and "emojis" counts as shapes.
    static int CategoryOf(std::string_view set_name);

    /// Null for the numbers, which no vinyl is made from, and for an unknown category.
    const std::vector<Sprite>* SetOf(int category) const;

    std::vector<Sprite> shapes;
    std::vector<Sprite> numbers;
    std::vector<Sprite> logos;
    std::vector<Sprite> patterns;
    std::vector<Sprite> other;
    std::vector<Sprite> emojis;
};

} // namespace sidestreet
