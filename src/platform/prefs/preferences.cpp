/*
 * Holds all preferences in memory, where reads and writes are answered at once, and passes changes
 * to a writer that owns the file. Changes gather during a frame and leave as one batch at its end,
 * so values set together are stored together.
 */
#include "platform/prefs/preferences.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/prefs/preference_writer.h"

namespace sidestreet::platform {

Preferences::Preferences() = default;

Preferences::Preferences(std::unique_ptr<PreferenceFile> file) {
    if (!file) return;
    // Loading comes before the hand-over, because the writer's thread uses the file from then on.
    values_ = file->Load();
    writer_ = std::make_unique<PreferenceWriter>(std::move(file));
}

Preferences::~Preferences() {
    Close();
}

bool Preferences::WritesFailing() const {
    return writer_ && writer_->failing();
}

bool Preferences::Close() {
    if (!writer_) return closed_well_;
    // The last changes must reach the writer before it finishes. Later calls find no writer and
    // return the stored result.
    EndFrame();
    closed_well_ = writer_->Finish();
    writer_.reset();
    frame_changes_.clear();
    if (!closed_well_) Log::Error("Cannot write the save file: the progress since it last could be written is lost");
    return closed_well_;
}

const std::string* Preferences::Find(std::string_view key, ValueKind kind) const {
    const auto found = values_.find(key);
    // A value of another kind counts as missing: an Int asked for as a Float gives null.
    return found != values_.end() && found->second.kind == kind ? &found->second.bytes : nullptr;
}

void Preferences::Store(std::string_view key, ValueKind kind, std::string_view bytes) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.try_emplace(std::string(key)).first;
    } else if (found->second.kind == kind && found->second.bytes == bytes) {
        return;
    }
    found->second.kind = kind;
    found->second.bytes = bytes;
    NoteChange(key, found->second);
}

void Preferences::Erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    NoteChange(key, std::nullopt);
    values_.erase(found);
}

void Preferences::EndFrame() {
    const bool urgent = std::exchange(save_requested_, false);
    // An urgent request goes through even with no new changes, since earlier batches may still be
    // waiting in the writer.
    if (writer_ && (urgent || !frame_changes_.empty())) writer_->Submit(frame_changes_, urgent);
}

void Preferences::NoteChange(std::string_view key, std::optional<PreferenceValue> value) {
    // The last change in a frame wins: storing 3, then 4, then erasing leaves only the deletion.
    if (writer_) frame_changes_.insert_or_assign(std::string(key), std::move(value));
}

} // namespace sidestreet::platform
