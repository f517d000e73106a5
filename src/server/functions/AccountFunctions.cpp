/*
 * Sets up a new player, changes the name and the avatar, and deletes the account, all for the
 * caller. The name and the avatar live in one read-only object, which is read whole, changed in
 * one field and saved, so that the other fields survive. The functions refuse by throwing, and the
 * request's transaction then drops whatever they had already written.
 */
#include <algorithm>

#include "base/Text.h"
#include "server/account/IdentityLinks.h"
#include "server/account/PlayerRecords.h"
#include "server/core/GameContent.h"
#include "server/economy/Inventory.h"
#include "server/functions/CloudFunctions.h"
#include "server/realtime/Channels.h"
#include "server/social/Clans.h"
#include "server/social/Friendships.h"
#include "server/standins/PublicFiles.h"
#include "shared/economy/SharedEconomyUtils.h"
#include "shared/player/ReadOnlyPlayerData.h"

namespace Halvex::Server::CloudFunctions {
namespace {

using namespace SharedGameConsts;

constexpr int MaxAvatarUrlLength = 512;

// Grants the first container in catalog order that has an upgrade, or with false the first that
// has none. If the catalog holds no such container, nothing is granted.
void GrantFirstContainer(Call& call, bool upgradable) {
    const auto container = std::ranges::find_if(call.Content.Catalog, [upgradable](const CatalogItemRecord& item) {
        return item.Container && SharedEconomyUtils::GetUpgrade(item).empty() != upgradable;
    });
    if (container != call.Content.Catalog.end()) Inventory::Grant(call, container->ItemId);
}

// "data" gets the earliest date, so that whatever the player chose while offline wins the first merge.
void CreateEntityObjects(Call& call) {
    // An outfit that is already stored is kept; only a missing one is filled from the title data's
    // defaults.
    if (!PlayerRecords::Objects(call, call.Caller).contains(ProfileEntityData::BACKEND_KEY)) {
        const HTDEquipment& equipment = call.Content.TitleData.Equipment;
        const ProfileEntityData outfit{DateTime(), equipment.DefaultEquipedCharacter, equipment.DefaultEquipedItems};
        PlayerRecords::SaveObject(call, ProfileEntityData::BACKEND_KEY, outfit.ToJson());
    }
    PlayerRecords::SaveReadOnlyObject(call, PlayerRecords::ReadOnlyObject(call, call.Caller));
}

// One statement both checks the limit and counts the change. At the limit no row matches, so the
// count stays where it is and the rule refuses.
void UseUpNameChange(Call& call) {
    const bool hadOne =
        call.Db.Run("UPDATE players SET name_changes = name_changes + 1 WHERE id = ? AND name_changes < ?",
                    {call.Caller.MasterId, MAX_NAME_CHANGES});
    RequireRule(hadOne, HalvexErrorCode::ExceededChangeNameAmount);
}

}  // namespace

Result NewPlayerInitialize(Call& call, const Arguments&) {
    ReadOnlyPlayerData data = PlayerRecords::ReadOnlyData(call);
    // A repeated call ends here with an empty result. The containers depend on this, since they
    // are granted without asking whether the player owns one, as is done for the default items.
    if (data.InitizedRemotely) return {};
    data.InitizedRemotely = true;
    // The flag can be saved ahead of the grants, because a refusal further down undoes it too and
    // the next call starts afresh.
    PlayerRecords::SaveReadOnlyData(call, data);

    CreateEntityObjects(call);
    Inventory::GrantDefaultItems(call);
    GrantFirstContainer(call, true);
    GrantFirstContainer(call, false);
    return {};
}

Result UpdateDisplayName(Call& call, const Arguments& arguments) {
    const std::string name = arguments["newDisplayName"];
    RequireName("name", name, MIN_USERNAME_LENGTH, MAX_USERNAME_LENGTH);
    // The name is decoded first, so a letter of several bytes is judged as one character rather
    // than byte by byte.
    Require(std::ranges::all_of(DecodeUtf8(name), IsLetterOrDigit), BackendErrorCode::InvalidParams,
            "A name is made of letters and digits.");

    ReadOnlyEntityData data = PlayerRecords::ReadOnlyObject(call, call.Caller);
    // Linking Facebook brings its first name, which the player did not choose.
    const std::optional<LinkedIdentity> facebook = IdentityLinks::OfCaller(call, IdentityProvider::Facebook);
    const bool broughtByFacebook = facebook && facebook->Name == name;
    // Three names cost no change: the one the player already has, the default one, and the one
    // that came with Facebook. Any other is counted before it is saved, so a player at the limit
    // keeps the old name.
    if (name != data.DisplayName && name != DEFAULT_DISPLAY_NAME && !broughtByFacebook) UseUpNameChange(call);
    data.DisplayName = name;
    PlayerRecords::SaveReadOnlyObject(call, data);
    return {};
}

Result UpdateAvatarURL(Call& call, const Arguments& arguments) {
    const std::string url = arguments["newAvatarURL"];
    // The lower bound of 0 lets an empty address through, which takes the avatar away.
    RequireLength("address", url, 0, MaxAvatarUrlLength);
    // Every game that shows the player fetches it, so an address elsewhere would send them all there.
    Require(url.empty() || PublicFiles::IsPortraitUrl(call.Site, url), BackendErrorCode::InvalidParams,
            "An avatar is one of this server's portraits.");

    ReadOnlyEntityData data = PlayerRecords::ReadOnlyObject(call, call.Caller);
    data.AvatarURL = url;
    PlayerRecords::SaveReadOnlyObject(call, data);
    return {};
}

Result DeleteAccount(Call& call, const Arguments& arguments) {
    // This refers to the id held by the call, not to the database row, so it can still name
    // channels after the row is deleted.
    const std::string& caller = call.Caller.MasterId;
    Require(arguments.OtherPlayer() == caller, BackendErrorCode::NotAllowed, "Players delete their own account alone.");

    // Read before anything is deleted, while the friendships can still be looked up; the loop at
    // the end needs the list.
    const std::vector<std::string> listed = Friendships::Listed(call);
    // The clan is left through its own function while the player still exists, so that its rules
    // for a departing member apply.
    if (const auto clanId = Clans::OfCaller(call)) Clans::Leave(call, *clanId);
    Channels::Clear(call, SharedMessagingUtils::GetPersonalChannelID(caller));
    Channels::ForgetSender(call);
    call.Db.Run("DELETE FROM players WHERE id = ?", {caller});

    // The game that would tell them is about to restart as somebody else.
    for (const std::string& other : listed) {
        // A friend channel is named after both players, so each listed player has a separate one
        // to clear.
        Channels::Clear(call, SharedMessagingUtils::GetFriendChannelID(caller, other));
        Channels::Signal(call, other, SignalType::RemovedFriend);
    }
    return {};
}

}  // namespace Halvex::Server::CloudFunctions
