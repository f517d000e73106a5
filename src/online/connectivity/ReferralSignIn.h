#pragma once

#include "base/Ref.h"

namespace Halvex {

/// Gives the referral service's user the local player's identity or, where another user has it, becomes that one. The
/// outcome is only logged, for as long as the owner lives.
void SignInToReferralService(Owner& owner);

}  // namespace Halvex
