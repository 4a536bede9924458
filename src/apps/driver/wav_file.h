#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sidestreet {

/// Writes what `Driver::Listen` recorded. Throws when the file cannot be written.
void WriteWav(const std::string& path, std::span<const std::int16_t> samples);

} // namespace sidestreet
