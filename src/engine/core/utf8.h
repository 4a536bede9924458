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

/// Whether the character steers the text instead of being drawn: a C0 or C1 control, DEL, a line or paragraph
/// separator, or a bidirectional embedding, override or isolate.
bool IsControl(char32_t code);
/// Whether the bytes are well-formed UTF-8 with no such character.
bool IsPlainText(std::string_view text);
/// `text` less those characters and any malformed sequence.
std::string WithoutControls(std::string_view text);

/// The length of UTF-8 text in 16-bit units: an emoji counts two.
int Utf16Length(std::string_view text);

} // namespace sidestreet
