#pragma once

#include <atomic>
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
    ~PreferenceWriter(); // finishes

    /// Takes the changes, leaving `batch` empty. They are written within a second, or at once when urgent. While the
    /// file cannot be written they are kept, and tried again twice a second.
    void Submit(PreferenceChanges& batch, bool urgent);

    /// Whether the last write failed, so that changes wait in memory alone. Any thread.
    bool failing() const { return failing_; }

    /// Writes what is left, once more, and stops. False when it could not be written. Later calls return the same.
    bool Finish();

private:
    void Run();
    bool TryWrite(const PreferenceChanges& changes);

    std::unique_ptr<PreferenceFile> file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    PreferenceChanges pending_;
    bool urgent_ = false;
    bool stopping_ = false;
    std::atomic<bool> failing_ = false;
    std::thread thread_; // last, so that it starts once the rest stands
};

} // namespace sidestreet::platform
