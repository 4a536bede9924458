/*
 * Turns marked-up text into a flat list of characters, each carrying its whole style.
 * ParseRichText eats the text from the front and offers what follows a '<' to OpenTags; a refused
 * tag costs nothing but the '<', which goes out as a plain character. OpenTags tracks each kind of
 * tag by itself, so tags of different kinds may close in any order, and it lays what is open over
 * the base style.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/core/utf8.h"

namespace sidestreet::ui {
namespace {

constexpr float kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNamedColors{{
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"grey", "#9aa0ab"},
    {"gray", "#9aa0ab"},
    {"red", "#ff4545"},
    {"orange", "#ff9a2e"},
    {"yellow", "#ffdd33"},
    {"green", "#4be07a"},
    {"cyan", "#3fe0ff"},
    {"blue", "#4d8dff"},
}};

// The number must take up the whole text: "26px" leaves characters over and gives nothing, and so
// do an empty text and a value that does not fit the type.
template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : kNamedColors) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // Six digits get an opaque alpha put after them, ff8800 becoming ff8800ff, so that red is in
    // the top byte for both lengths.
    const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
    const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// False when `tag`, the text between the angle brackets, is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "i" || tag == "b") {
            // Counted, not flagged, so that an inner closing tag leaves the outer one in force.
            ++(tag == "i" ? italics_ : bolds_);
            return true;
        }
        // The test comes before the decrement, so a closing tag with nothing open is refused and
        // the count cannot drop below zero.
        if (tag == "/i") return italics_ > 0 && italics_--;
        if (tag == "/b") return bolds_ > 0 && bolds_--;
        if (tag == "/size") return Close(sizes_);
        if (tag == "/color") return Close(colors_);
        if (tag.starts_with("size=")) {
            const auto size = ParseWhole<float>(tag.substr(5));
            // The range check also turns away "inf" and "nan", which from_chars reads as numbers.
            return size && *size > 0 && *size <= kLargestSize && Open(sizes_, size);
        }
        return tag.starts_with("color=") && Open(colors_, ParseColor(tag.substr(6)));
    }

    StyledChar Style(StyledChar base, char32_t code) const {
        base.code = code;
        // Tags can add italic and bold to the base but cannot take them away, while the innermost
        // size and colour replace the base's.
        base.italic |= italics_ > 0;
        base.bold |= bolds_ > 0;
        if (!sizes_.empty()) base.size = sizes_.back();
        if (!colors_.empty()) base.color = colors_.back();
        return base;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    int italics_ = 0;
    int bolds_ = 0;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

} // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, const StyledChar& base, bool markup) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (markup && text.front() == '<') {
            // The nearest '>' may belong to a later tag. In "a < b <i>c" the first try is " b <i",
            // which is refused; only that '<' is used up, and <i> is still found afterwards.
            const size_t end = text.find('>');
            if (end != std::string_view::npos && tags.Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // TakeUtf8Char also removes the character from `text`, which is what moves the loop on.
        chars.push_back(tags.Style(base, TakeUtf8Char(text)));
    }
    return chars;
}

} // namespace sidestreet::ui
