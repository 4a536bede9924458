/*
 * Turns a saved set name into a category, and a category into its sprites. An unknown name still
 * yields shapes, whereas an unknown category yields null, so callers of SetOf must check the
 * pointer.
 */
#include "game/common/vinyls.h"

namespace sidestreet {

int Vinyls::CategoryOf(std::string_view set_name) {
    if (set_name == "logos") return kLogos;
    if (set_name == "patterns") return kPatterns;
    if (set_name == "other") return kOther;
    if (set_name == "emojis") return kEmojis;
    // "numbers" lands here too.
    return kShapes;
}

const std::vector<Sprite>* Vinyls::SetOf(int category) const {
    switch (category) {
        case kShapes:
            return &shapes;
        case kLogos:
            return &logos;
        case kPatterns:
            return &patterns;
        case kOther:
            return &other;
        case kEmojis:
            return &emojis;
        default:
            return nullptr;
    }
}

} // namespace sidestreet
