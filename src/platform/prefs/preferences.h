#pragma once

#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/ambient.h"
#include "platform/prefs/preference_value.h"

namespace sidestreet::platform {

class PreferenceFile;
class PreferenceWriter;

/// The persistent key-value store. Values live in memory, so reading and writing them never waits for the disk.
/// Changes reach the file a whole frame at a time: whatever one frame does (pay the coins, add the car) is all there
/// after a crash or not there at all. Main thread only.
class Preferences : public Ambient<Preferences> {
public:
    /// Without a file the values last as long as the object.
    explicit Preferences(std::unique_ptr<PreferenceFile> file);
    Preferences();
    ~Preferences(); // closes

    bool Has(std::string_view key) const { return values_.contains(key); }
    void Erase(std::string_view key);

    /// The key's bytes until it is next changed; null when it is absent or holds another kind.
    const std::string* Find(std::string_view key, ValueKind kind) const;
    void Store(std::string_view key, ValueKind kind, std::string_view bytes);

    /// Find and Store for values that are nothing but their bytes.
    template <class T>
    T Get(std::string_view key, ValueKind kind, T fallback) const {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::string* bytes = Find(key, kind);
        if (bytes && bytes->size() == sizeof(T)) std::memcpy(&fallback, bytes->data(), sizeof(T));
        return fallback;
    }
    template <class T>
    void Set(std::string_view key, ValueKind kind, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(std::endian::native == std::endian::little, "save files are little-endian");
        Store(key, kind, {reinterpret_cast<const char*>(&value), sizeof(T)});
    }

    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const {
        return Get(key, ValueKind::Int, fallback);
    }
    void SetInt(std::string_view key, std::int32_t value) { Set(key, ValueKind::Int, value); }

    /// Has the changes written as soon as this frame is whole, instead of within the second.
    void Save() { save_requested_ = true; }

    /// Hands the frame's changes to the writer. Call it between frames.
    void EndFrame();

    /// Whether the file cannot be written just now, so that the latest changes live in memory alone. They are tried
    /// again until it can.
    bool WritesFailing() const;

    /// Writes every change and stops writing; later changes last as long as the object. False, and said in the log,
    /// when the file could not take them all.
    bool Close();

private:
    void NoteChange(std::string_view key, std::optional<PreferenceValue> value);

    PreferenceTable values_;
    PreferenceChanges frame_changes_;
    bool save_requested_ = false;
    bool closed_well_ = true;
    std::unique_ptr<PreferenceWriter> writer_;
};

} // namespace sidestreet::platform
