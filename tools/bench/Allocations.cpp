#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t Halvex::Bench::Allocations() {
    return allocations;
}

// The sanitizer has its own `new`, and checks that each block is freed by the same family of calls.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif
