/*
 * Checks and tidies the arguments of the clan functions, then hands the work to Clans, which acts
 * for the caller. Only creating and suggesting clans answer with a value.
 */
#include "base/Text.h"
#include "server/functions/CloudFunctions.h"
#include "server/social/Clans.h"

namespace Halvex::Server::CloudFunctions {
namespace {

constexpr int MaxCodeLength = 32;

// Empty passes. The argument's name goes into the refusal, as in "The badgeID must have 0 to 32
// characters."
std::string Code(const Arguments& arguments, const std::string& name) {
    RequireLength(name, arguments[name], 0, MaxCodeLength);
    return arguments[name];
}

Clans::Home HomeOf(const Arguments& arguments) {
    return {Code(arguments, "continentCode"), Code(arguments, "countryCode"), Code(arguments, "language")};
}

}  // namespace

Result ClanCreated(Call& call, const Arguments& arguments) {
    // Trimmed before the checks, so a name of nothing but spaces becomes empty and fails the
    // minimum of 1, and what is stored is what was measured.
    const ClanResultDTO details{.Name = Trim(arguments["clanName"]),
                                .Description = Trim(arguments["description"]),
                                .BadgeID = Code(arguments, "badgeID")};
    RequireName("clan's name", details.Name, 1, MaxClanNameLength);
    RequireLength("clan's description", details.Description, 0, MaxClanDescriptionLength);
    RequireNoControlCharacters("clan's description", details.Description, TextPlace::Line);
    RequireNoControlCharacters("badgeID", details.BadgeID, TextPlace::Line);
    return {Clans::Create(call, details, HomeOf(arguments))};
}

Result JoinClan(Call& call, const Arguments& arguments) {
    Clans::Join(call, arguments["clanID"]);
    return {};
}

Result LeaveClan(Call& call, const Arguments& arguments) {
    Clans::Leave(call, arguments["clanID"]);
    return {};
}

Result GetSuggestedClans(Call& call, const Arguments& arguments) {
    const std::vector<ClanResultDTO> clans = Clans::Suggest(call, HomeOf(arguments));
    // Finding no clan is reported as an error of the game's rules, not as an empty list, so a
    // successful answer holds at least one.
    RequireRule(!clans.empty(), HalvexErrorCode::NoSuggestedClansFound);
    return {ToJson(clans).Compact()};
}

}  // namespace Halvex::Server::CloudFunctions
