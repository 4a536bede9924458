#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ambient.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace sidestreet {

/// The one door to saved progress. A set takes effect at once and is cheap enough to call on every step. A get returns
/// the caller's default when the key is absent or holds another kind. Main thread only.
class SaveBridge : public Ambient<SaveBridge> {
public:
    static bool HasKeyOP(std::string_view key);
    static void DeleteKeyOP(std::string_view key);

    static void SetIntOP(std::string_view key, int value);
    static int GetIntOP(std::string_view key, int defaultValue);
    static void SetLongOP(std::string_view key, std::int64_t value);
    static std::int64_t GetLongOP(std::string_view key, std::int64_t defaultValue);
    static void SetFloatOP(std::string_view key, float value);
    static float GetFloatOP(std::string_view key, float defaultValue);
    static void SetBoolOP(std::string_view key, bool value);
    static bool GetBoolOP(std::string_view key, bool defaultValue);
    static void SetStringOP(std::string_view key, std::string_view value);
    static std::string GetStringOP(std::string_view key, std::string_view defaultValue);

    static void SetVector2OP(std::string_view key, Vec2 value);
    static Vec2 GetVector2OP(std::string_view key); // (0, 0) when absent
    static void SetVector3OP(std::string_view key, Vec3 value);
    static Vec3 GetVector3OP(std::string_view key, Vec3 defaultValue);
    static void SetQuaternionOP(std::string_view key, Quat value);
    static Quat GetQuaternionOP(std::string_view key, Quat defaultValue);

    /// Colours keep 8 bits a channel, and so does the default.
    static void SetColorOP(std::string_view key, Color value);
    static Color GetColorOP(std::string_view key, Color defaultValue);

    static void SetByteArrayOP(std::string_view key, std::span<const std::uint8_t> value);
    static std::vector<std::uint8_t> GetByteArrayOP(std::string_view key); // empty when absent

    // The preferences store's plain entries, on which the typed store stands.
    static bool HasKeyPP(std::string_view key);
    static void SetIntPP(std::string_view key, int value);
    static int GetIntPP(std::string_view key, int defaultValue);
    static void SetFloatPP(std::string_view key, float value);
    static float GetFloatPP(std::string_view key, float defaultValue);
    static void SetStringPP(std::string_view key, std::string_view value);
    static std::string GetStringPP(std::string_view key, std::string_view defaultValue);

    // Writing everything back. `Initialise` runs once the first scene has loaded; the typed store works before that.
    static void Initialise();
    static void LoadAllData();
    static void SaveAllData(bool ignoreFrequencyRestrictions);
    static void SaveOnQuit();

private:
    bool initialised = false;
};

} // namespace sidestreet
