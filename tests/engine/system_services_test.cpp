#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/input/system_services.h"
#include "support/temp_folder.h"

namespace sidestreet {
namespace {

#if defined(__unix__) && !defined(__APPLE__)

TEST(OpenUrl, SaysWhetherTheDesktopsOpenerTookTheAddress) {
    const TempFolder folder;
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    const auto opener = [&](std::string_view script) {
        const std::string file = folder.path() + "/xdg-open";
        std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    };

    EXPECT_FALSE(OpenUrl("market://details?id=a")) << "with no opener at all";
    opener("exit 4"); // nothing handles the scheme
    EXPECT_FALSE(OpenUrl("market://details?id=a"));
    opener("[ \"$1\" = 'market://details?id=a' ]");
    EXPECT_TRUE(OpenUrl("market://details?id=a"));
    EXPECT_FALSE(OpenUrl("market://details?id=b"));
    setenv("PATH", path.c_str(), 1);
}

#endif

} // namespace
} // namespace sidestreet
