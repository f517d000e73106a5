#include "economy/catalog/PinatasConfig.h"

#include "base/Log.h"

namespace Halvex {

Asset<PinataConfig> PinatasConfig::GetPinataFromID(std::string_view pinataID) const {
    for (const auto& [tier, pinata] : Pinatas) {
        if (pinata->PinataID == pinataID) return pinata;
    }
    return DefaultPinataConfig;
}

Asset<PinataConfig> PinatasConfig::GetPinataFromTier(Tier tier) const {
    if (const Asset<PinataConfig>* pinata = Pinatas.Find(tier)) return *pinata;
    Log::Error("Trying to get a pinata for tier '{0}' but none exists", EnumName(tier));
    return nullptr;
}

}  // namespace Halvex
