#pragma once

#include <string>

namespace Halvex {

/// The person behind halvex-server's stand-ins for Facebook and Google.
struct TestIdentity {
    std::string Name;
    std::string Secret;
    /// Closes the prompt instead of signing in.
    bool Cancels = false;
};

}  // namespace Halvex
