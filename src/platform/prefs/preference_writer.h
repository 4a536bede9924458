#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/prefs/preference_file.h"

namespace sidestreet::platform {

/// Gathers batches of changes and writes them to the file on a thread of its own. A batch is never split between two
/// writes. The lock is held only to hand changes over, never while the disk is busy.
class PreferenceWriter {
public:
    explicit PreferenceWriter(std::unique_ptr<PreferenceFile> file);
    ~PreferenceWriter(); // writes what is left, and waits for that

    /// Takes the changes, leaving `batch` empty. They are written within a second, or at once when urgent.
    void Submit(PreferenceChanges& batch, bool urgent);

private:
    void Run();
    bool TryWrite(const PreferenceChanges& changes);

    std::unique_ptr<PreferenceFile> file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    PreferenceChanges pending_;
    bool urgent_ = false;
    bool stopping_ = false;
    std::thread thread_; // last, so that it starts once the rest stands
};

} // namespace sidestreet::platform
