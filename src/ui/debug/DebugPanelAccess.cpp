/*
 * Compares a typed code with the digest in the settings file and remembers success for the rest of
 * the process. The settings and the flag live in one process-wide Access that Enter and Granted
 * share. With no hash in the file, access is granted from the start and every code is accepted.
 */
#include "ui/debug/DebugPanelAccess.h"

#include <algorithm>
#include <cctype>

#include "base/Digest.h"
#include "base/Files.h"
#include "engine/ProcessState.h"

namespace Halvex {
namespace {

// Fewer rounds would let a copy of the file be searched too quickly.
constexpr int FewestIterations = 100'000;

// Empty text passes, so callers check the length themselves. The cast matters because isxdigit is
// undefined for negative values.
bool IsHex(std::string_view text) {
    return std::ranges::all_of(text, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

bool IsUpperCaseHex(std::string_view text) {
    return IsHex(text) &&
           std::ranges::none_of(text, [](char digit) { return std::islower(static_cast<unsigned char>(digit)); });
}

struct Access {
    DebugPanelSettings Settings = LoadDataFile<DebugPanelSettings>(AssetPath("debug-panel.json"));
    // Reads Settings, which must stay declared above it: members are initialised in the order of
    // declaration.
    bool Granted = Settings.Hash.empty();
};

}  // namespace

void DebugPanelSettings::Describe(JsonFields& fields) {
    fields("Salt", Salt)("Iterations", Iterations)("Hash", Hash);
    // Without a hash Enter uses neither the salt nor the count, so they are not checked.
    if (Hash.empty()) return;
    fields
        .Check("Salt", IsHex(Salt) && Salt.size() >= 32 && Salt.size() % 2 == 0,
               "an even number of hexadecimal digits, 32 or more")
        .Check("Iterations", Iterations >= FewestIterations, "100000 or more")
        .Check("Hash", IsUpperCaseHex(Hash) && Hash.size() == 64, "64 upper-case hexadecimal digits");
}

bool DebugPanelAccess::Enter(std::string_view code) {
    Access& access = ProcessWide<Access>();
    const DebugPanelSettings& settings = access.Settings;
    // An empty hash short-circuits the test, and no digest is worked out.
    const bool right =
        settings.Hash.empty() || SameDigest(SlowDigest(code, settings.Salt, settings.Iterations), settings.Hash);
    // Or-ed in, so a wrong code entered later does not take back access already granted.
    access.Granted |= right;
    return right;
}

bool DebugPanelAccess::Granted() {
    return ProcessWide<Access>().Granted;
}

}  // namespace Halvex
