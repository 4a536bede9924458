#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace sidestreet::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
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

/// Takes the first character off `text`, which must not be empty.
char32_t TakeChar(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[followers] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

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
            ++(tag == "i" ? italics_ : bolds_);
            return true;
        }
        if (tag == "/i") return italics_ > 0 && italics_--;
        if (tag == "/b") return bolds_ > 0 && bolds_--;
        if (tag == "/size") return Close(sizes_);
        if (tag == "/color") return Close(colors_);
        if (tag.starts_with("size=")) {
            const auto size = ParseWhole<float>(tag.substr(5));
            return size && *size > 0 && *size <= kLargestSize && Open(sizes_, size);
        }
        return tag.starts_with("color=") && Open(colors_, ParseColor(tag.substr(6)));
    }

    StyledChar Style(StyledChar base, char32_t code) const {
        base.code = code;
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

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeChar(text);
    return codes;
}

std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const int followers = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    std::string bytes(1, static_cast<char>(0xFF80 >> followers | code >> 6 * followers));
    for (int i = followers - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    return bytes;
}

std::vector<StyledChar> ParseRichText(std::string_view text, const StyledChar& base, bool markup) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (markup && text.front() == '<') {
            const size_t end = text.find('>');
            if (end != std::string_view::npos && tags.Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        chars.push_back(tags.Style(base, TakeChar(text)));
    }
    return chars;
}

} // namespace sidestreet::ui
