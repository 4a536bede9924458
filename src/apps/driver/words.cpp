/*
 * Splits a command line into words once, then hands them out from front to back. The typed readers
 * all go through Word, which alone moves the position, and throw invalid_argument when the text
 * does not fit. A refused word has already been taken, so a reader cannot simply be tried again as
 * another type.
 */
#include "apps/driver/words.h"

#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace sidestreet {
namespace {

template <class T>
std::optional<T> Parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so 12abc is no number, and neither is 1.5 as an integer. A
    // value too large for the type also yields nothing.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

[[noreturn]] void Refuse(const std::string& expected, const std::string& word) {
    throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, word));
}

} // namespace

Words::Words(const std::string& line) {
    std::istringstream stream(line);
    // A pair of quotes with nothing between them still makes a word, and a backslash inside quotes
    // keeps the next character as it is.
    for (std::string word; stream >> std::quoted(word);) words_.push_back(word);
}

bool Words::NextIsNumber() const {
    return left() > 0 && Parse<float>(words_[next_]);
}

std::string Words::Word() {
    if (left() == 0) throw std::invalid_argument("a word is missing");
    return words_[next_++];
}

std::string Words::Rest() {
    // Going through Word makes an empty rest throw. Runs of unquoted spaces come back as one.
    std::string text = Word();
    while (left() > 0) text += " " + Word();
    return text;
}

float Words::Number() {
    const std::string word = Word();
    const std::optional<float> number = Parse<float>(word);
    // The parser also accepts inf and nan, which are refused here.
    if (!number || !std::isfinite(*number)) Refuse("a number", word);
    return *number;
}

std::int64_t Words::Integer(std::int64_t low, std::int64_t high) {
    const std::string word = Word();
    const std::optional<std::int64_t> number = Parse<std::int64_t>(word);
    // Both limits are allowed values.
    if (!number || *number < low || *number > high) Refuse(fmt::format("an integer from {} to {}", low, high), word);
    return *number;
}

bool Words::Either(const std::string& yes, const std::string& no) {
    const std::string word = Word();
    if (word != yes && word != no) Refuse(yes + " or " + no, word);
    return word == yes;
}

// Braces evaluate from left to right.
Vec2 Words::Point() {
    return Vec2{Number(), Number()};
}
Vec3 Words::Position() {
    return Vec3{Number(), Number(), Number()};
}

void Words::End() const {
    if (left() > 0) Refuse("the end of the line", words_[next_]);
}

} // namespace sidestreet
