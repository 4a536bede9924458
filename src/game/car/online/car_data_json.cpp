/*
 * Turns the looks record into JSON text and back. One set of Fields overloads names the keys, and
 * both Write and Read walk a record through them, so a field added there is both sent and
 * demanded. Incoming text has its brackets counted before it is parsed, and Read then checks kind
 * and size as it fills the record. A single failure discards the whole.
 */
#include "game/car/online/car_data_json.h"

#include <nlohmann/json.hpp>

#include "game/common/car_keys.h"

namespace sidestreet {
namespace {

// With floats for its numbers, 0.1f is written as 0.1.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// A vinyl opens an object for itself, its position and its colour; a body part opens one.
constexpr int kMostBrackets = 400; // three for each vinyl, and a few

/// `T` when reading, `const T` when writing.
template <class Record, class T>
concept Is = std::same_as<std::remove_const_t<Record>, T>;

void Fields(Is<Vec2> auto& it, auto field) {
    field("x", it.x);
    field("y", it.y);
}

void Fields(Is<Data_Converter::ColorData> auto& it, auto field) {
    field("r", it.r);
    field("g", it.g);
    field("b", it.b);
}

void Fields(Is<CarRecords::part_index> auto& it, auto field) {
    field("part_name", it.part_name);
    field("index", it.index);
}

void Fields(Is<CarRecords::wheels_settings> auto& it, auto field) {
    field("wheels_color", it.wheels_color);
    field("front_camber", it.front_camber);
    field("front_spacer", it.front_spacer);
    field("front_height", it.front_height);
    field("front_radius", it.front_radius);
    field("rear_camber", it.rear_camber);
    field("rear_spacer", it.rear_spacer);
    field("rear_height", it.rear_height);
    field("rear_radius", it.rear_radius);
    field("wheels_index", it.wheels_index);
}

void Fields(Is<CarRecords::vinyl_data> auto& it, auto field) {
    field("v_index", it.v_index);
    field("v_category", it.v_category);
    field("v_pos", it.v_pos);
    field("v_scale", it.v_scale);
    field("v_rot", it.v_rot);
    field("v_mirrored", it.v_mirrored);
    field("v_color", it.v_color);
}

void Fields(Is<CarRecords::car_data> auto& it, auto field) {
    field("body_color", it.body_color);
    field("chameleon_color", it.chameleon_color);
    field("neon_color", it.neon_color);
    field("body_parts", it.body_parts);
    field("wheels_data", it.wheels_data);
    field("vinyls", it.vinyls);
}

template <class T>
Json Write(const T& value) {
    // A string is a range too, so it has to be caught here, before the branch that writes arrays.
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        Json object = Json::object();
        Fields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    }
}

template <class T>
bool Read(const Json& json, T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        // A whole-number field refuses 1.0, which is parsed as a floating-point number.
        const bool number = std::integral<T> ? json.is_number_integer() : json.is_number();
        // The size is tested before the conversion to T, where 4294967297 could otherwise turn
        // into 1.
        if (!number || !(std::abs(json.get<float>()) <= CarRecords::kLargestNumber)) return false;
        value = json.get<T>();
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_string()) value = json.get<std::string>();
        return json.is_string();
    } else if constexpr (std::ranges::range<T>) {
        // The limit holds for body parts as well as vinyls.
        if (!json.is_array() || json.size() > CarKeys::kVinylSlots) return false;
        return std::all_of(json.begin(), json.end(),
                           [&](const Json& item) { return Read(item, value.emplace_back()); });
    } else {
        bool sound = true;
        // Once a field fails, the rest are skipped. The key must be known to exist before
        // json[key], which has no defined result for a missing key on a constant object.
        Fields(value,
               [&](const char* key, auto& field) { sound = sound && json.contains(key) && Read(json[key], field); });
        return sound;
    }
}

} // namespace

std::string ToJson(const CarRecords::car_data& data) {
    return Write(data).dump();
}

std::optional<CarRecords::car_data> CarDataFromJson(std::string_view text) {
    // An ordered object copies its members by recursion as it grows, so deep nesting could exhaust the stack.
    if (std::ranges::count(text, '{') + std::ranges::count(text, '[') > kMostBrackets) return std::nullopt;
    // Malformed text gives a discarded value, which has no keys, so Read fails at the first field.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    CarRecords::car_data data;
    return Read(json, data) ? std::optional(std::move(data)) : std::nullopt;
}

} // namespace sidestreet
