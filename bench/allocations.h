#pragma once

#include <cstddef>

namespace sidestreet {

/// How often this thread has called `operator new`.
std::size_t AllocationCount();

} // namespace sidestreet
