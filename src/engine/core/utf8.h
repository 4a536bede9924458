#pragma once

#include <string_view>

namespace sidestreet {

/// Whether the bytes are well-formed UTF-8: no stray or missing bytes, overlong forms or surrogates.
bool IsUtf8(std::string_view text);

} // namespace sidestreet
