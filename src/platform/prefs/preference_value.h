#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sidestreet::platform {

/// How a value's bytes are to be read. The numbers are written into save files: only ever add to the end.
enum class ValueKind : std::uint8_t { Int, Float, Text, Long, Bool, Vector2, Vector3, Quaternion, Color, Bytes };

/// Values are kept as raw bytes, so that every bit of a float comes back and "equal" needs no per-kind rule.
struct PreferenceValue {
    ValueKind kind = ValueKind::Int;
    std::string bytes;
};

/// Lets a table be searched by string_view, without building a string for each look-up.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class T>
using KeyTable = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

using PreferenceTable = KeyTable<PreferenceValue>;

/// The latest value of each changed key; no value means that the key was deleted.
using PreferenceChanges = KeyTable<std::optional<PreferenceValue>>;

} // namespace sidestreet::platform
