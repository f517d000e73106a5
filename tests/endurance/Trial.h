#pragma once

#include <cstdint>

namespace Halvex::Trial {

/// HALVEX_TRIAL_SEED, or 1.
uint64_t Seed();
/// HALVEX_TRIAL_LENGTH, or else the short form's. Each test says what it counts.
int Length(int shortForm);

}  // namespace Halvex::Trial
