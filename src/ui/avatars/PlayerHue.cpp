/*
 * Turns two characters of an id into a hue by seeding a subtractive random generator with the sum
 * of their codes and taking its first draw. The work is done on 32-bit integers up to the final
 * division.
 */
#include "ui/avatars/PlayerHue.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace Halvex {
namespace {

// Of Knuth's subtractive generator, whose table counts from 1.
constexpr int32_t Modulus = std::numeric_limits<int32_t>::max();
constexpr int32_t SeedBase = 161803398;
constexpr int TableSize = 55;
constexpr int Stride = 21;
constexpr int WarmUpLag = 30;
constexpr int WarmUpRounds = 4;

// Wraps a negative difference back into range: 3 less 5 is -2, which becomes 2147483645. Neither
// argument is negative, so the subtraction cannot overflow.
int32_t Subtract(int32_t from, int32_t amount) {
    const int32_t difference = from - amount;
    return difference < 0 ? difference + Modulus : difference;
}

double FirstDraw(int32_t seed) {
    std::array<int32_t, TableSize + 1> table{};
    int32_t previous = table[TableSize] = SeedBase - seed;
    int32_t next = 1;
    for (int i = 1; i < TableSize; ++i) {
        // 21 and 55 share no factor, so the slots come as 21, 42, 8 and so on, and 1 to 54 are
        // each filled once. Slot 55 already holds the seed value.
        table[Stride * i % TableSize] = next;
        previous = std::exchange(next, Subtract(previous, next));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        // The partner of slot 1 is slot 32, that of slot 24 is 55, and slot 25 wraps to 1. The
        // table changes in place, so later slots use values already renewed in this round.
        for (int i = 1; i <= TableSize; ++i) table[i] = Subtract(table[i], table[1 + (i + WarmUpLag) % TableSize]);
    }
    return static_cast<double>(Subtract(table[1], table[1 + Stride])) / Modulus;
}

}  // namespace

double PlayerHue(std::string_view masterPlayerID) {
    const auto codeAt = [masterPlayerID](size_t index) {
        // Without the cast a byte above 127 could count as negative. The seed stays between 0 and
        // 510: the id AB gives 65 + 0 = 65.
        return index < masterPlayerID.size() ? static_cast<unsigned char>(masterPlayerID[index]) : 0;
    };
    return FirstDraw(codeAt(0) + codeAt(7));
}

}  // namespace Halvex
