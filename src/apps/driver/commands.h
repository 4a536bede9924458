#pragma once

#include <string>

namespace sidestreet {

class Driver;

/// Carries out one line of a playtest script (docs/playtest.md) and answers with one line of JSON. It never throws.
std::string Execute(Driver& driver, const std::string& line);

} // namespace sidestreet
