#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace sidestreet {

/// The words of one command, taken from the front. A missing or malformed one throws.
class Words {
public:
    /// Splits at spaces; double quotes keep a word with spaces together.
    explicit Words(const std::string& line);

    size_t left() const { return words_.size() - next_; }
    bool NextIsNumber() const;

    std::string Word();
    /// All that is left, at least one word, joined by spaces.
    std::string Rest();
    float Number();
    std::int64_t Integer(std::int64_t low, std::int64_t high);
    /// One of two words, as true for the first.
    bool Either(const std::string& yes, const std::string& no);
    Vec2 Point();
    Vec3 Position();
    /// Throws if any word is left.
    void End() const;

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

} // namespace sidestreet
