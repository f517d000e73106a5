/*
 * Fetches the clans suggested for the player: it sends their whereabouts, parses the JSON answer
 * and wraps each entry in a HalvexClan. A failed call and an unreadable answer both end in
 * onFailure.
 */
#include "social/clans/SuggestedClans.h"

#include "engine/localization/Localization.h"
#include "online/backend/CloudCall.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {

void SuggestedClans::GetSuggestedClans(Action<const std::vector<SharedClan>&> onSuccess,
                                       Action<const HalvexError&> onFailure) {
    const auto onAnswer = [onSuccess, onFailure](const HalvexServerResponse& response) {
        try {
            // The parsing finishes before onSuccess is entered, so the caller never sees part of a
            // list when the JSON is bad.
            onSuccess(ProcessClanJSON(response.Data()));
        } catch (const JsonError& error) {
            onFailure({HalvexErrorCode::Unknown, error.what()});
        }
    };
    const CloudCall call{
        .Name = "GetSuggestedClans", .Arguments = WhereaboutsArguments(), .RefusalPrefix = "response ERROR = "};
    call.SendAndRead({this, onAnswer}, onFailure);
}

std::vector<SharedClan> SuggestedClans::ProcessClanJSON(std::string_view json) {
    std::vector<SharedClan> clans;
    for (const ClanResultDTO& suggestion : ParseRecord<std::vector<ClanResultDTO>>(json)) {
        clans.push_back(std::make_shared<HalvexClan>(suggestion));
    }
    return clans;
}

std::map<std::string, std::string> SuggestedClans::WhereaboutsArguments() {
    // The local player's profile has to be present by now. ClansService::CreateClan sends the same
    // arguments, so a change here reaches the founding of clans too.
    const HalvexProfile& profile = *LocalPlayer().HalvexProfile();
    return {{"continentCode", EnumName(profile.ContinentCode())},
            {"countryCode", EnumName(profile.CountryCode())},
            {"language", std::string(Localization::Get().CurrentLanguage().Code)}};
}

}  // namespace Halvex
