#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Sign in with Apple does not exist on this platform.
class AppleManager : public Component {};

}  // namespace Halvex
