/*
 * Reads a trial's seed and length from the environment.
 */
#include "endurance/Trial.h"

#include <cstdlib>

#include "base/Text.h"

namespace Halvex::Trial {
namespace {

int Setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    // Only an unset variable falls back; one that holds no number makes value() throw.
    return text ? ParseInt(text).value() : fallback;
}

}  // namespace

uint64_t Seed() {
    return static_cast<uint64_t>(Setting("HALVEX_TRIAL_SEED", 1));
}

int Length(int shortForm) {
    return Setting("HALVEX_TRIAL_LENGTH", shortForm);
}

}  // namespace Halvex::Trial
