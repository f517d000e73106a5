#pragma once

#include <string>

namespace Halvex {

/// What the game is called at the hosted services.
struct SettingsConfig {
    std::string BackendID;
    std::string RealtimeID;
};

}  // namespace Halvex
