#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_folder.h"

namespace sidestreet {

/// Stands in for the desktop's opener of addresses while it lives: it notes the address it is given and keeps running,
/// as one that has started a browser does, until it is let go (or for a minute at most).
class FakeOpener {
public:
    FakeOpener() : path_(std::getenv("PATH")) {
        const std::string file = folder_.path() + "/xdg-open";
        std::ofstream(file) << "#!/bin/sh\n"
                            << "cd '" << folder_.path() << "'\n"
                            << "echo $$ >pid\n"
                            << "printf '%s' \"$1\" >address.part && mv address.part address\n"
                            << "i=0\n"
                            << "while [ ! -e go ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i + 1)); done\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        setenv("PATH", (folder_.path() + ":" + path_).c_str(), 1);
    }
    ~FakeOpener() {
        LetGo();
        if (std::filesystem::exists(File("pid"))) AwaitEndReaped();
        setenv("PATH", path_.c_str(), 1);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    /// What it was given; empty if it has not started within 20 s.
    std::string AwaitAddress() const {
        if (!Await([&] { return std::filesystem::exists(File("address")); })) return {};
        return Read("address");
    }
    void LetGo() const { std::ofstream(File("go")).put('\n'); }
    /// Whether it has ended, within 20 s of being let go, and no zombie of it is left for this process to reap.
    bool AwaitEndReaped() const {
        const std::string stat = "/proc/" + Read("pid") + "/stat";
        return Await([&] {
            std::ifstream file(stat);
            std::string pid, name;
            char state = 0;
            pid_t parent = 0;
            // A zombie that another process took over is not this process's to reap.
            return !(file >> pid >> name >> state >> parent) || (state == 'Z' && parent != getpid());
        });
    }

private:
    static bool Await(const auto& done) {
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            if (done()) return true;
        }
        return false;
    }
    std::string File(const char* name) const { return folder_.path() + "/" + name; }
    std::string Read(const char* name) const {
        std::stringstream text;
        text << std::ifstream(File(name)).rdbuf();
        std::string value = text.str();
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    TempFolder folder_;
    std::string path_;
};

} // namespace sidestreet
