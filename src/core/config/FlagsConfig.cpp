/*
 * Looks up flag sprites by country or by language code, and falls back to `UnknownFlag` when there
 * is no match.
 */
#include "core/config/FlagsConfig.h"

#include "base/Log.h"

namespace Halvex {

Sprite FlagsConfig::GetFlag(std::optional<CountryCode> country) const {
    // No country and a country without a flag both end at `Flags.end()`.
    const auto flag = country ? Flags.find(*country) : Flags.end();
    return flag == Flags.end() ? UnknownFlag : flag->second;
}

Sprite FlagsConfig::GetFlagFromLanguageCode(std::string_view languageCode) const {
    using enum CountryCode;
    // Codes are matched whole, so "fr-FR" finds `FR` while "fr" finds nothing.
    constexpr std::pair<std::string_view, CountryCode> Countries[] = {
        {"en", GB}, {"fr-FR", FR}, {"de", DE}, {"es", ES}, {"it", IT}, {"pt", PT},
        {"ru", RU}, {"pl", PL},    {"ja", JP}, {"ko", KR}, {"zh", CN}, {"id", ID}};

    for (const auto& [code, country] : Countries) {
        if (code == languageCode) return GetFlag(country);
    }
    Log::Error("The language code '{}' has no country code", languageCode);
    return UnknownFlag;
}

}  // namespace Halvex
