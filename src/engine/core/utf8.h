#pragma once

#include <string>
#include <string_view>

namespace sidestreet {

/// Whether the bytes are well-formed UTF-8: no stray or missing bytes, overlong forms or surrogates.
bool IsUtf8(std::string_view text);

// A malformed sequence becomes one replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// Takes the first character off `text`, which must not be empty.
char32_t TakeUtf8Char(std::string_view& text);
std::string EncodeUtf8(char32_t code);

/// The length of UTF-8 text in 16-bit units: an emoji counts two.
int Utf16Length(std::string_view text);

} // namespace sidestreet
