#pragma once

#include <cstddef>

namespace Halvex::Bench {

/// How often this thread has called `new`. Bullet and the C libraries allocate past it.
size_t Allocations();

}  // namespace Halvex::Bench
