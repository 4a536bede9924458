/*
 * Turns one line of text into calls on the driver and one JSON answer. Execute takes the first
 * word, finds its handler in a map and hands it the rest of the words. The handlers here read
 * their arguments before they act, and add what they have to report to the answer. Failures travel
 * as exceptions, which Execute turns into an answer of their own. The one thing kept here from
 * line to line is the name of the recording's file.
 */
#include "apps/driver/commands.h"

#include <map>
#include <stdexcept>

#include "apps/driver/command.h"
#include "apps/driver/wav_file.h"
#include "engine/input/system_events.h"
#include "engine/scene/world.h"
#include "engine/ui/queries.h"

namespace sidestreet {
namespace commands {
namespace {

// Ends the line, so it has to be the last thing that a command reads. Both limits are allowed: 0
// and 86400 pass, while -1 and 86401 throw.
double Duration(Words& words) {
    constexpr float kDay = 86'400;
    const float seconds = Last(words, words.Number());
    if (seconds < 0 || seconds > kDay) throw std::invalid_argument("expected from 0 to 86400 seconds");
    return seconds;
}

// A number starts a point; anything else is a control's name, and Locate throws when that control
// cannot be reached. The line is left open for a finger or a duration to follow.
Vec2 Target(const Driver& driver, Words& words) {
    return words.NextIsNumber() ? words.Point() : driver.Locate(words.Word());
}

// With no words left the finger is 0.
int Finger(Words& words) {
    return Last(words, words.left() > 0 ? static_cast<int>(words.Integer(0, 9)) : 0);
}

Json ToJson(const Area& area) {
    return {area.min.x, area.min.y, area.Size().x, area.Size().y};
}

void Render(Driver& driver, Words& words, Json& answer) {
    const RenderReport report = driver.Render(Duration(words));
    answer["frame_ms"] = {{"median", report.median_ms}, {"p99", report.p99_ms}};
    answer["triangles"] = report.last_frame.triangles;
    answer["draws"] = report.last_frame.draws;
}

void Listen(Driver& driver, Words& words, Json&) {
    // The file is read in a statement of its own because Duration, which comes after it, ends the
    // line.
    const std::string file = words.Word();
    WriteWav(file, driver.Listen(Duration(words)));
}

/// The file that `stop` writes the recording to.
std::string recording_file;

void Record(Driver& driver, Words& words, Json&) {
    const std::string file = Last(words, words.Word());
    driver.StartRecording();
    // Set only after StartRecording has returned: a second `record` throws there, and the
    // recording under way keeps its file.
    recording_file = file;
}

void StopRecording(Driver& driver, Words& words, Json&) {
    words.End();
    // The samples are fetched before WriteWav is entered, so when nothing is being recorded the
    // exception comes before a file is written.
    WriteWav(recording_file, driver.StopRecording());
}

void ListUi(Driver&, Words& words, Json& answer) {
    words.End();
    answer["scene"] = World::SceneName();
    answer["controls"] = Json::array();
    answer["texts"] = Json::array();
    for (const ui::ListedControl& control : ui::ListControls()) {
        answer["controls"].push_back(
            {{"name", control.name}, {"rect", ToJson(control.area)}, {"reachable", control.reachable}});
    }
    for (const ui::ListedText& text : ui::ListTexts()) {
        answer["texts"].push_back({{"name", text.name}, {"text", text.text}, {"rect", ToJson(text.area)}});
    }
}

void Down(Driver& driver, Words& words, Json&) {
    // C++ leaves the order of a call's arguments open, so the point is read in a statement before
    // the finger.
    const Vec2 point = Target(driver, words);
    driver.Down(point, Finger(words));
}

void Move(Driver& driver, Words& words, Json&) {
    const Vec2 point = words.Point();
    driver.Move(point, Finger(words));
}

void Drag(Driver& driver, Words& words, Json&) {
    const Vec2 from = Target(driver, words), to = words.Point();
    driver.Drag(from, to, Duration(words));
}

void SetKey(Driver& driver, Words& words, Json&) {
    const std::string name = words.Word();
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw std::invalid_argument("there is no key " + name);
    driver.SetKey(*key, Last(words, words.Either("down", "up")));
}

void Background(Driver& driver, Words& words, Json&) {
    words.End();
    driver.Background();
}

void ShiftClock(Driver& driver, Words& words, Json&) {
    // In minutes: 527,040,000, which the driver can multiply by 60 without leaving 64 bits.
    constexpr std::int64_t kMillennium = 1000LL * 366 * 24 * 60;
    driver.ShiftClock(Last(words, words.Integer(-kMillennium, kMillennium)));
}

void Stats(Driver&, Words& words, Json& answer) {
    words.End();
    answer["errors"] = World::Current().errors();
    answer["time_scale"] = Clock::TimeScale();
    answer["nodes"] = World::Current().CountNodes();
    answer["rss_mb"] = ResidentMegabytes();
}

const std::map<std::string, Command*> kCommands{
    {"run", [](Driver& driver, Words& words, Json&) { driver.Run(Duration(words)); }},
    {"render", Render},
    {"shot", [](Driver& driver, Words& words, Json&) { driver.Shot(Last(words, words.Word())); }},
    {"listen", Listen},
    {"record", Record},
    {"stop", StopRecording},
    {"ui", ListUi},
    {"tap", [](Driver& driver, Words& words, Json&) { driver.Tap(Last(words, Target(driver, words))); }},
    {"down", Down},
    {"move", Move},
    {"up", [](Driver& driver, Words& words, Json&) { driver.Up(Finger(words)); }},
    {"drag", Drag},
    {"key", SetKey},
    {"type", [](Driver& driver, Words& words, Json&) { driver.Type(words.Rest()); }},
    {"scroll", [](Driver& driver, Words& words, Json&) { driver.Scroll(Last(words, words.Number())); }},
    {"tilt", [](Driver& driver, Words& words, Json&) { driver.Tilt(Last(words, words.Number())); }},
    {"background", Background},
    {"get", Get},
    {"set", Set},
    {"clock", ShiftClock},
    {"cars", ListCars},
    {"world", DescribeWorld},
    {"place", Place},
    {"stats", Stats},
};

} // namespace
} // namespace commands

std::string Execute(Driver& driver, const std::string& line) {
    using namespace commands;
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string name = words.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::invalid_argument("there is no command " + name);
        command->second(driver, words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so what a handler had added before it threw is dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This is outside the try block. The default handler would throw on invalid UTF-8 in a name or
    // a message; this one writes U+FFFD in its place.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace sidestreet
