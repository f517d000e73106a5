/*
 * Connects the fuzzers to libFuzzer: one entry point changes an input, the other runs Fuzz on it.
 * A JsonError counts as a refusal, while a broken claim aborts the process.
 */
#include "fuzz/Fuzzer.h"

#include <cstdio>
#include <cstdlib>

#include "base/Log.h"
#include "fuzz/damage/Damage.h"

namespace Halvex {

void Expect(bool holds, std::string_view claim) {
    if (holds) return;
    fmt::print(stderr, "Finding: {}\n", claim);
    std::abort();
}

}  // namespace Halvex

extern "C" {

size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

// Changing bytes seldom leaves JSON, so half of the changes are made to values instead.
size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    Halvex::Dice dice(seed);
    if (dice.OneIn(2)) return LLVMFuzzerMutate(data, size, capacity);
    char* bytes = reinterpret_cast<char*>(data);
    // Copies at most capacity bytes, cutting off the rest, and returns the number copied as the
    // new size.
    return Halvex::DamagedText({bytes, size}, dice).copy(bytes, capacity);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Halvex;
    // Makes an exception that was caught and only logged a finding too.
    const Log::Listener watchdog([](const Log::Line& line) { Expect(line.Level != Log::Level::Exception, line.Text); });
    try {
        Fuzz({reinterpret_cast<const char*>(data), size});
    } catch (const JsonError&) {
    }
    return 0;
}
}
