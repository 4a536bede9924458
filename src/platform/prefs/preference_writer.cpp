#include "platform/prefs/preference_writer.h"

#include <chrono>
#include <utility>

#include "engine/core/log.h"

namespace sidestreet::platform {
namespace {

/// A drive changes a few keys on every step; gathering them keeps that to two small writes a second.
constexpr std::chrono::milliseconds kGatherTime{500};

} // namespace

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file)
    : file_(std::move(file)), thread_([this] { Run(); }) {}

PreferenceWriter::~PreferenceWriter() {
    Finish();
}

bool PreferenceWriter::Finish() {
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    return pending_.empty();
}

void PreferenceWriter::Submit(PreferenceChanges& batch, bool urgent) {
    bool was_idle = false;
    {
        const std::lock_guard lock(mutex_);
        was_idle = pending_.empty();
        for (auto& [key, value] : batch) pending_.insert_or_assign(key, std::move(value));
        urgent_ = urgent_ || urgent;
    }
    batch.clear();
    if (was_idle || urgent) wake_.notify_one();
}

void PreferenceWriter::Run() {
    std::unique_lock lock(mutex_);
    for (bool last_round = false; !last_round;) {
        wake_.wait(lock, [this] { return stopping_ || urgent_ || !pending_.empty(); });
        wake_.wait_for(lock, kGatherTime, [this] { return stopping_ || urgent_; });
        last_round = stopping_;
        urgent_ = false;
        PreferenceChanges changes = std::exchange(pending_, {});

        lock.unlock();
        const bool written = changes.empty() || TryWrite(changes);
        lock.lock();

        // Back into the queue for the next round; merge() keeps any newer value that came in meanwhile.
        if (!written) pending_.merge(changes);
    }
}

bool PreferenceWriter::TryWrite(const PreferenceChanges& changes) {
    try {
        file_->Write(changes);
    } catch (const std::exception& error) {
        // Said once for each spell of trouble, not at every try.
        if (!failing_.exchange(true))
            Log::Error("Cannot write the save file: {}. Progress is kept until it can be written.", error.what());
        return false;
    }
    if (failing_.exchange(false)) Log::Info("The save file can be written again, and holds all progress");
    return true;
}

} // namespace sidestreet::platform
