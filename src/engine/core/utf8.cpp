#include "engine/core/utf8.h"

#include <bit>

namespace sidestreet {

bool IsUtf8(std::string_view text) {
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0) continue;
        if (length == 1 || length > 4) return false;

        char32_t code = lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || (text[at] & 0xc0) != 0x80) return false;
            code = code << 6 | (text[at++] & 0x3f);
        }
        if (code < kLeastOfLength[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    }
    return true;
}

} // namespace sidestreet
