#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// The settings' entry for Sign in with Apple, which does nothing on this platform.
class SignInWithApple : public Component {};

}  // namespace Halvex
