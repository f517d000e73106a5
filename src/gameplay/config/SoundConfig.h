#pragma once

#include <string>

namespace Halvex {

/// The sounds of a run, by the names of their groups.
struct SoundConfig {
    enum class RollOff { Logarithmic, Linear };

    bool PlayerOnly = true;
    RollOff RollOffMode = RollOff::Logarithmic;
    float MaxDistance = 50;
    std::string CharacterLanding;
    std::string MetalImpact;
    std::string LevelComplete;
    std::string CollectCoins;
    std::string CoinCounter;
    std::string ButtonPress;
    std::string SelectItem;
    std::string PurchaseItem;
};

}  // namespace Halvex
