#include <cstdio>
#include <iostream>

#include <fmt/core.h>

#include "apps/driver/commands.h"
#include "apps/driver/driver.h"

int main(int argc, char** argv) try {
    using namespace sidestreet;
    Driver driver(ParseOptions(Program::kPlaytest, argc, argv));
    for (std::string line; std::getline(std::cin, line);) std::cout << Execute(driver, line) << std::endl;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
