/*
 * Reads and writes single save values by type name, key and, for writing, value. Both commands
 * look the type up in one table, whose rows pair a reader with a writer for that type. The words
 * must be taken in that order, because each read moves on to the next word.
 */
#include <limits>
#include <stdexcept>

#include "apps/driver/command.h"
#include "game/services/save_bridge.h"

namespace sidestreet::commands {
namespace {

using Key = const std::string&;

template <class T>
T WholeNumber(Words& words) {
    // The limits of T are checked before the cast, so 2147483648 is refused as an int instead of
    // wrapping.
    return Last(words, static_cast<T>(words.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
}

bool Flag(Words& words) {
    // Accepts 0, 1, true or false. A number such as 0.5 takes the first branch and is refused
    // there as an integer.
    return Last(words, words.NextIsNumber() ? words.Integer(0, 1) == 1 : words.Either("true", "false"));
}

struct Kind {
    std::string_view name;
    Json (*get)(Key);
    void (*set)(Key, Words&);
};

// Each writer parses its value before it calls the bridge, so a malformed value leaves the save as
// it was. A new row also needs its name in ReadKind's message.
constexpr Kind kKinds[] = {
    {"int", [](Key key) -> Json { return SaveBridge::GetIntOP(key, 0); },
     [](Key key, Words& words) { SaveBridge::SetIntOP(key, WholeNumber<int>(words)); }},
    {"long", [](Key key) -> Json { return SaveBridge::GetLongOP(key, 0); },
     [](Key key, Words& words) { SaveBridge::SetLongOP(key, WholeNumber<std::int64_t>(words)); }},
    {"float", [](Key key) -> Json { return SaveBridge::GetFloatOP(key, 0); },
     [](Key key, Words& words) { SaveBridge::SetFloatOP(key, Last(words, words.Number())); }},
    {"bool", [](Key key) -> Json { return SaveBridge::GetBoolOP(key, false); },
     [](Key key, Words& words) { SaveBridge::SetBoolOP(key, Flag(words)); }},
    {"string", [](Key key) -> Json { return SaveBridge::GetStringOP(key, ""); },
     [](Key key, Words& words) { SaveBridge::SetStringOP(key, words.Rest()); }},
    {"vec3", [](Key key) { return ToJson(SaveBridge::GetVector3OP(key, {})); },
     [](Key key, Words& words) { SaveBridge::SetVector3OP(key, Last(words, words.Position())); }},
};

const Kind& ReadKind(Words& words) {
    const auto kind = std::ranges::find(kKinds, words.Word(), &Kind::name);
    if (kind == std::end(kKinds)) throw std::invalid_argument("expected int, long, float, bool, string or vec3");
    return *kind;
}

} // namespace

void Get(Driver&, Words& words, Json& answer) {
    const Kind& kind = ReadKind(words);
    const std::string key = Last(words, words.Word());
    // A missing key answers null; the reader alone would return its default, which looks just like
    // a stored 0 or empty text.
    answer["value"] = SaveBridge::HasKeyOP(key) ? kind.get(key) : Json();
}

void Set(Driver&, Words& words, Json&) {
    const Kind& kind = ReadKind(words);
    // The key is taken while the arguments are evaluated, so the writer starts at the value.
    kind.set(words.Word(), words);
}

} // namespace sidestreet::commands
