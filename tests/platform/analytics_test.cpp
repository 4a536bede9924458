/*
 * Sends 200 events to a log with a limit of 1000, then reads the folder back to check its total
 * size and its newest line.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_file.h"
#include "support/temp_folder.h"

namespace sidestreet::platform {
namespace {

TEST(AnalyticsFile, StaysWithinItsLimitAndKeepsTheLatestEventsWhole) {
    const TempFolder folder;
    AnalyticsFile analytics(folder.path(), 1000);
    for (std::int64_t number = 0; number < 200; ++number) {
        analytics.Send("event", std::vector<AnalyticsParameter>{{"number", number}, {"text", "two\nlines \xff"}});
    }

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
    EXPECT_LE(total, 2000u);

    std::ifstream file(folder.path() + "/analytics.jsonl");
    nlohmann::json last;
    // parse throws on a torn line, so the newline and the lone \xff byte in each text must both be
    // stored without breaking an event in two.
    for (std::string line; std::getline(file, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["parameters"]["number"], 199);
}

} // namespace
} // namespace sidestreet::platform
