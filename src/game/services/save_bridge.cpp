/*
 * Stores typed values in the platform's preferences, each under a key and a kind. Ints, floats and
 * strings pass from the `OP` methods to the `PP` ones, so both names reach the same entry;
 * vectors, rotations and colours are packed here into small arrays. A set does not call `Save`;
 * `WriteBack` does that for `LoadAllData` and `SaveAllData`, both of which initialise first if
 * need be.
 */
#include "game/services/save_bridge.h"

#include <array>

#include "engine/core/log.h"
#include "platform/prefs/preferences.h"

namespace sidestreet {
namespace {

using platform::ValueKind;
using ColorBytes = std::array<std::uint8_t, 4>;

platform::Preferences& Store() {
    return platform::Preferences::Current();
}

std::array<float, 3> Floats(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// x, y, z, w is the stored order; changing it would misread rotations already saved.
std::array<float, 4> Floats(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Halves go to the even neighbour.
std::uint8_t ToByte(float channel) {
    // Clamping comes first so that the cast cannot wrap: 1.2 gives 255. 0.5 gives 127.5, which
    // rounds to 128.
    return static_cast<std::uint8_t>(TruncateToInt(std::nearbyint(Clamp01(channel) * 255)));
}

ColorBytes ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void WriteBack() {
    Store().Save();
    Log::Info("Save data synced with cache.");
}

} // namespace

// No kind is given, so true does not promise that a get of a particular kind finds its value.
bool SaveBridge::HasKeyOP(std::string_view key) {
    return HasKeyPP(key);
}

void SaveBridge::DeleteKeyOP(std::string_view key) {
    Store().Erase(key);
}

void SaveBridge::SetIntOP(std::string_view key, int value) {
    SetIntPP(key, value);
}

int SaveBridge::GetIntOP(std::string_view key, int defaultValue) {
    return GetIntPP(key, defaultValue);
}

void SaveBridge::SetFloatOP(std::string_view key, float value) {
    SetFloatPP(key, value);
}

float SaveBridge::GetFloatOP(std::string_view key, float defaultValue) {
    return GetFloatPP(key, defaultValue);
}

void SaveBridge::SetStringOP(std::string_view key, std::string_view value) {
    SetStringPP(key, value);
}

std::string SaveBridge::GetStringOP(std::string_view key, std::string_view defaultValue) {
    return GetStringPP(key, defaultValue);
}

void SaveBridge::SetBoolOP(std::string_view key, bool value) {
    // A flag is kept as one byte, 1 or 0.
    Store().Set<std::uint8_t>(key, ValueKind::Bool, value);
}

bool SaveBridge::GetBoolOP(std::string_view key, bool defaultValue) {
    return Store().Get<std::uint8_t>(key, ValueKind::Bool, defaultValue) != 0;
}

void SaveBridge::SetLongOP(std::string_view key, std::int64_t value) {
    Store().Set(key, ValueKind::Long, value);
}

std::int64_t SaveBridge::GetLongOP(std::string_view key, std::int64_t defaultValue) {
    return Store().Get(key, ValueKind::Long, defaultValue);
}

void SaveBridge::SetVector2OP(std::string_view key, Vec2 value) {
    Store().Set(key, ValueKind::Vector2, std::array{value.x, value.y});
}

Vec2 SaveBridge::GetVector2OP(std::string_view key) {
    const auto [x, y] = Store().Get(key, ValueKind::Vector2, std::array{0.0f, 0.0f});
    return {x, y};
}

void SaveBridge::SetVector3OP(std::string_view key, Vec3 value) {
    Store().Set(key, ValueKind::Vector3, Floats(value));
}

Vec3 SaveBridge::GetVector3OP(std::string_view key, Vec3 defaultValue) {
    const auto [x, y, z] = Store().Get(key, ValueKind::Vector3, Floats(defaultValue));
    return {x, y, z};
}

void SaveBridge::SetQuaternionOP(std::string_view key, Quat value) {
    Store().Set(key, ValueKind::Quaternion, Floats(value));
}

Quat SaveBridge::GetQuaternionOP(std::string_view key, Quat defaultValue) {
    const auto [x, y, z, w] = Store().Get(key, ValueKind::Quaternion, Floats(defaultValue));
    // `Quat` takes w first, unlike the stored order; passing the four straight through would put w
    // into z.
    return {w, x, y, z};
}

void SaveBridge::SetColorOP(std::string_view key, Color value) {
    Store().Set(key, ValueKind::Color, ToBytes(value));
}

Color SaveBridge::GetColorOP(std::string_view key, Color defaultValue) {
    // The default goes through bytes as well, so a caller's 0.5 comes back as 128 / 255, about
    // 0.502.
    const auto [r, g, b, a] = Store().Get(key, ValueKind::Color, ToBytes(defaultValue));
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void SaveBridge::SetByteArrayOP(std::string_view key, std::span<const std::uint8_t> value) {
    // The string is only a container for bytes: it is built from a range, so zero bytes do not end
    // it.
    Store().Store(key, ValueKind::Bytes, std::string(value.begin(), value.end()));
}

std::vector<std::uint8_t> SaveBridge::GetByteArrayOP(std::string_view key) {
    const std::string* bytes = Store().Find(key, ValueKind::Bytes);
    // A saved empty array gives the same result; `HasKeyOP` tells an absent key from it.
    if (!bytes) return {};
    return {bytes->begin(), bytes->end()};
}

bool SaveBridge::HasKeyPP(std::string_view key) {
    return Store().Has(key);
}

void SaveBridge::SetIntPP(std::string_view key, int value) {
    Store().SetInt(key, value);
}

int SaveBridge::GetIntPP(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void SaveBridge::SetFloatPP(std::string_view key, float value) {
    Store().Set(key, ValueKind::Float, value);
}

float SaveBridge::GetFloatPP(std::string_view key, float defaultValue) {
    return Store().Get(key, ValueKind::Float, defaultValue);
}

void SaveBridge::SetStringPP(std::string_view key, std::string_view value) {
    Store().Store(key, ValueKind::Text, value);
}

std::string SaveBridge::GetStringPP(std::string_view key, std::string_view defaultValue) {
    const std::string* text = Store().Find(key, ValueKind::Text);
    // A saved empty string is returned as it is, not replaced by the default.
    return text ? *text : std::string(defaultValue);
}

void SaveBridge::Initialise() {
    if (Current().initialised) {
        Log::Error("Tried to initialise SaveManager when it was already initialised.");
        return;
    }
    Log::Info("SaveBridge Initialized");
    // Set before `LoadAllData`, which calls back into `Initialise` while the flag is false; the
    // other order would recurse without end.
    Current().initialised = true;
    LoadAllData();
}

void SaveBridge::LoadAllData() {
    if (!Current().initialised) Initialise();
    // No value is read here: the gets go to the store directly, and this writes it back.
    WriteBack();
    Log::Info("Data loaded from cache.");
}

// The argument has no effect, so `SaveOnQuit` writes back although it passes false.
void SaveBridge::SaveAllData(bool /*ignoreFrequencyRestrictions*/) {
    if (!Current().initialised) Initialise();
    Log::Error("!!! Data saved to Cache. !!!");
    WriteBack();
}

void SaveBridge::SaveOnQuit() {
    Log::Info("Application quit. Forcing a save...");
    SaveAllData(false);
}

} // namespace sidestreet
