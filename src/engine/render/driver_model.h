#pragma once

#include <string>

namespace sidestreet {

/// What another context must be like for the driver's shader translations in it to serve a window's: the same driver,
/// and a picture of the same format.
struct DriverModel {
    std::string driver; // as it names itself
    int window_alpha_bits = 0;
};

} // namespace sidestreet
