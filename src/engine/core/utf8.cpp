/*
 * Reads, writes and filters UTF-8. TakeChar is the one strict decoder: it shortens the view it is
 * given and reports a fault as an empty optional. The callers differ in what they do with a fault:
 * reject the text, put in the replacement character or drop the sequence. Utf16Length does not
 * decode but counts lead bytes.
 */
#include "engine/core/utf8.h"

#include <optional>

namespace sidestreet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. Empty for a malformed sequence, of which it takes
/// the lead byte and whatever continuation bytes came before the fault.
std::optional<char32_t> TakeChar(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 followers. E2 82 AC starts as 0x2,
    // grows to 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The offending byte stays in `text`, so the next call can read it as a lead of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A code below the smallest for its length is an overlong form.
    if (code < kSmallest[followers] || code > 0x10FFFF || surrogate) return std::nullopt;
    return code;
}

} // namespace

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        // Tests for an empty optional, not for the value, so a NUL character counts as
        // well-formed.
        if (!TakeChar(text)) return false;
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeUtf8Char(text);
    return codes;
}

char32_t TakeUtf8Char(std::string_view& text) {
    return TakeChar(text).value_or(kReplacement);
}

std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    const int followers = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask, which is 0xC0, 0xE0 or 0xF0 for 1, 2 or 3
    // followers. The code is not checked, so it must be no more than 0x10FFFF.
    std::string bytes(1, static_cast<char>(0xFF80 >> followers | code >> 6 * followers));
    for (int i = followers - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    return bytes;
}

bool IsControl(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code < 0x20 || within(0x7F, 0x9F) || within(0x2028, 0x202E) || within(0x2066, 0x2069);
}

bool IsPlainText(std::string_view text) {
    while (!text.empty()) {
        const auto code = TakeChar(text);
        if (!code || IsControl(*code)) return false;
    }
    return true;
}

std::string WithoutControls(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto code = TakeChar(text);
        if (code && !IsControl(*code)) plain += EncodeUtf8(*code);
    }
    return plain;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (const unsigned char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        // Four-byte characters lie above 0xFFFF and need a surrogate pair. The text is not
        // validated here.
        if (!continuation) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace sidestreet
