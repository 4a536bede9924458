/*
 * Checks that preferences reach the disk whole, off the calling thread and without loss. Some
 * tests give Preferences a ScriptedFile, whose lambda records, blocks or fails a write; the others
 * open the save file in a temporary folder and read it back through a new Preferences. Changes
 * gather in memory until EndFrame passes them on, and Close or the destructor writes what is left.
 */
#include "platform/prefs/preferences.h"

#include <atomic>
#include <fstream>
#include <future>
#include <mutex>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "platform/prefs/preference_file.h"
#include "support/kill_during.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sidestreet::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A file whose writes are the test's own.
struct ScriptedFile : PreferenceFile {
    explicit ScriptedFile(std::function<void(const PreferenceChanges&)> write) : write(std::move(write)) {}
    PreferenceTable Load() override { return {{"old", {ValueKind::Text, "value"}}}; }
    void Write(const PreferenceChanges& changes) override { write(changes); }

    std::function<void(const PreferenceChanges&)> write;
};

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Preferences, AKillAtAnyMomentLeavesWholeFrames) {
    const TempFolder folder;
    const auto play = [&](const auto& report) {
        Preferences preferences(OpenSaveFile(folder.path()));
        // A round goes on from the last frame that survived, or from 1 in an empty folder, and
        // runs until it is killed.
        for (int frame = preferences.GetInt("first", 0) + 1;; ++frame) {
            preferences.SetInt("first", frame);
            // Save comes in the middle of the frame. If it wrote at once, a kill could leave the
            // new `first` beside the previous frame's bulk and keys.
            preferences.Save();
            preferences.Store("bulk", ValueKind::Text, std::string(20'000, 'a' + frame % 26));
            // The key moves on with the frame: frame 5 erases "4" and adds "5", so finding both or
            // neither gives away half a frame.
            preferences.Erase(std::to_string(frame - 1));
            preferences.SetInt(std::to_string(frame), 1);
            preferences.EndFrame();
            report();
            std::this_thread::sleep_for(50us);
        }
    };

    Rng rng(1);
    int frame = 0;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(KillDuring(play, rng.Range(1, 200), std::chrono::microseconds(rng.Range(0, 500))));
        const Preferences saved(OpenSaveFile(folder.path()));
        ASSERT_GE(saved.GetInt("first", 0), frame);
        frame = saved.GetInt("first", 0);
        if (frame == 0) continue;
        ASSERT_EQ(*saved.Find("bulk", ValueKind::Text), std::string(20'000, 'a' + frame % 26));
        ASSERT_TRUE(saved.Has(std::to_string(frame)));
        ASSERT_FALSE(saved.Has(std::to_string(frame - 1)));
    }
    EXPECT_GT(frame, 0);
}

TEST(Preferences, WritesOnlyRealChangesAndUnasked) {
    std::promise<PreferenceChanges> written;
    Preferences preferences(std::make_unique<ScriptedFile>([&](const auto& changes) { written.set_value(changes); }));
    // Neither this store of the loaded value nor the erasure of a missing key may show up in the
    // write.
    preferences.Store("old", ValueKind::Text, "value");
    preferences.Erase("absent");
    preferences.SetInt("new", 1);
    // Save is not called here: the end of the frame alone has to lead to a write.
    preferences.EndFrame();

    auto changes = written.get_future();
    ASSERT_EQ(changes.wait_for(10s), std::future_status::ready);
    EXPECT_THAT(changes.get(), testing::ElementsAre(testing::Key("new")));
}

TEST(Preferences, PlayGoesOnWhileAWriteHangsAndFailsAndNothingIsLost) {
    const LogCapture log;
    std::promise<void> writing, disk_answers;
    PreferenceChanges stored;
    {
        Preferences preferences(std::make_unique<ScriptedFile>([&, first = true](const auto& changes) mutable {
            if (std::exchange(first, false)) {
                writing.set_value();
                disk_answers.get_future().wait();
                throw std::runtime_error("the disk is full");
            }
            for (const auto& [key, value] : changes) stored[key] = value;
        }));
        preferences.Store("kept", ValueKind::Text, "first");
        preferences.Store("replaced", ValueKind::Text, "first");
        preferences.Save();
        preferences.EndFrame();
        // The first write must be under way with the old values before the next frame replaces one
        // of them.
        writing.get_future().wait();

        preferences.Store("replaced", ValueKind::Text, "second");
        preferences.Save();
        preferences.EndFrame();
        // Now the first write fails. The end of the block destroys Preferences, which has to write
        // everything still owed before `stored` is read without a lock.
        disk_answers.set_value();
    }
    EXPECT_EQ(log.Count("the disk is full"), 1);
    // `kept` was only in the failed write, so it has to be tried again, while the retry must not
    // bring back the older `replaced`.
    EXPECT_EQ(stored.at("kept")->bytes, "first");
    EXPECT_EQ(stored.at("replaced")->bytes, "second");
}

TEST(Preferences, SayWhileTheFileCannotBeWrittenAndWhetherAQuitKeptEverything) {
    const LogCapture log;
    std::atomic<bool> full = true;
    std::mutex mutex;
    PreferenceChanges stored;
    const auto until = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        return done();
    };
    const auto coins = [&] {
        const std::lock_guard lock(mutex);
        return stored.contains("coins") ? stored.at("coins")->bytes : "";
    };

    Preferences preferences(std::make_unique<ScriptedFile>([&](const auto& changes) {
        if (full) throw std::runtime_error("the disk is full");
        const std::lock_guard lock(mutex);
        for (const auto& [key, value] : changes) stored[key] = value;
    }));
    EXPECT_FALSE(preferences.WritesFailing());
    preferences.Store("coins", ValueKind::Text, "1");
    preferences.Save();
    preferences.EndFrame();
    ASSERT_TRUE(until([&] { return preferences.WritesFailing(); }));

    preferences.Store("coins", ValueKind::Text, "2");
    preferences.EndFrame();
    std::this_thread::sleep_for(1200ms); // two more tries at least
    EXPECT_TRUE(preferences.WritesFailing());
    full = false;
    ASSERT_TRUE(until([&] { return !preferences.WritesFailing(); }));
    EXPECT_EQ(coins(), "2");
    // Several writes failed in a row, but the log names the trouble once.
    EXPECT_EQ(log.Count("the disk is full"), 1);

    full = true;
    preferences.Store("coins", ValueKind::Text, "3");
    // Close tries the change without an EndFrame and reports that it could not be kept; memory
    // still holds "3", the file "2".
    EXPECT_FALSE(preferences.Close());
    EXPECT_EQ(coins(), "2");
    EXPECT_EQ(log.Count("is lost"), 1);
    EXPECT_EQ(*preferences.Find("coins", ValueKind::Text), "3");
}

TEST(SaveFile, ADamagedOneIsSetAsideAndNeverOverwritten) {
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    {
        Preferences preferences(OpenSaveFile(folder.path()));
        for (int key = 0; key < 2000; ++key) preferences.SetInt(std::to_string(key), key);
    }
    const std::string whole = Contents(file);
    std::string scribbled = whole;
    // Overwrites bytes 4096 to 12287 and leaves the start and the length as they were, so the
    // damage shows only further in.
    scribbled.replace(4096, 8192, 8192, 'x');

    int number = 0;
    for (const std::string& damaged : {std::string(5000, '?'), whole.substr(0, whole.size() / 2), scribbled}) {
        std::ofstream(file, std::ios::binary) << damaged;
        const LogCapture log;
        // The temporary Preferences lets go of the folder at the end of the statement, so the next
        // round can open it.
        EXPECT_FALSE(Preferences(OpenSaveFile(folder.path())).Has("1"));
        EXPECT_EQ(log.Count("starts fresh"), 1);
        EXPECT_TRUE(Contents(fmt::format("{}/save.damaged-{}.db", folder.path(), ++number)) == damaged);
    }
}

TEST(SaveFile, RefusesAFolderThatIsInUseOrUnwritable) {
    const TempFolder folder;
    // Held to the end of the test, since the folder counts as in use only while this is open.
    const auto first = OpenSaveFile(folder.path());
    EXPECT_THAT([&] { OpenSaveFile(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    // save.db is a file, so no folder can be made beneath it.
    EXPECT_THAT([&] { OpenSaveFile(folder.path() + "/save.db/inside"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

} // namespace
} // namespace sidestreet::platform
