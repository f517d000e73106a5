/*
 * Gives out rewards for mail, daily events, container upgrades and a linked account. Where
 * something can be claimed once, the function loads the player's read-only data, checks the mark,
 * sets and saves it, and then pays. Payment and mark belong to the same transaction, so a later
 * failure undoes both.
 */
#include <algorithm>

#include "server/account/IdentityLinks.h"
#include "server/account/PlayerRecords.h"
#include "server/core/GameContent.h"
#include "server/economy/Inventory.h"
#include "server/functions/CloudFunctions.h"
#include "shared/economy/DailyRewardEventUtils.h"
#include "shared/economy/SharedEconomyUtils.h"
#include "shared/player/ReadOnlyPlayerData.h"
#include "shared/titledata/SharedMailUtils.h"

namespace Halvex::Server::CloudFunctions {
namespace {

using enum HalvexErrorCode;

/// Gives the hard currency that it paid.
int Give(Call& call, const TitleDataReward& reward) {
    if (reward.IsCurrency) {
        Inventory::Pay(call, reward.CurrencyType, reward.Amount);
        // Only HC counts towards the awarded sum; another currency is paid but gives 0 here.
        return reward.CurrencyType == CurrencyType::HC ? reward.Amount : 0;
    }
    const std::string itemId = reward.CatalogItemID.value_or("");
    // In a mail with several gifts, an unknown item also undoes the gifts before it and the
    // claimed mark, since the exception ends the whole function.
    RequireRule(call.Content.FindItem(itemId) != nullptr, CatalogItemNotFound);
    Inventory::Grant(call, itemId, reward.Amount);
    return 0;
}

}  // namespace

Result MailClaimGift(Call& call, const Arguments& arguments) {
    const std::vector<HTDMailMessage>& messages = call.Content.TitleData.Mail.Messages;
    const auto mail = std::ranges::find(messages, arguments["mailID"], &HTDMailMessage::UID);
    // The test against `end()` must come first, as the others read the mail. A mail that is
    // unknown, has no gifts or has expired gives the same error, and one that expires exactly now
    // can still be claimed.
    RequireRule(mail != messages.end() && !mail->Gifts.empty() && mail->TimeExpires.Time >= call.Now,
                MailNoGiftToClaim);

    ReadOnlyPlayerData data = PlayerRecords::ReadOnlyData(call);
    RequireRule(!SharedMailUtils::IsMessageGiftClaimed(*mail, data), MailGiftAlreadyClaimed);
    SharedMailUtils::MarkMessageGiftClaimed(*mail, data);
    PlayerRecords::SaveReadOnlyData(call, data);

    // The data lists the claimed gifts with this one included, so it is built after the mark is
    // set.
    Result result{ToJson(data.ClaimedMailGifts).Compact()};
    // The sum starts at 0: gifts of 50 HC and 3 of an item give 50.
    for (const TitleDataReward& gift : mail->Gifts) result.HardCurrencyAwarded += Give(call, gift);
    return result;
}

Result StartNewAvailableDailyRewardEvent(Call& call, const Arguments&) {
    ReadOnlyPlayerData data = PlayerRecords::ReadOnlyData(call);
    // The call changes `data` in place, so it is saved only after this check has passed.
    Require(DailyRewardEventUtils::StartNewDailyRewardEvent(call.Content.TitleData, data, call.Now),
            BackendErrorCode::NotFound, "No daily-reward event can start now.");
    PlayerRecords::SaveReadOnlyData(call, data);
    return {ToJson(data).Compact()};
}

Result UpgradeContainer(Call& call, const Arguments& arguments) {
    const CatalogItemRecord* container = call.Content.FindItem(arguments["containerID"]);
    RequireRule(container != nullptr, CatalogItemNotFound);
    const std::string upgrade = SharedEconomyUtils::GetUpgrade(*container);
    RequireRule(!upgrade.empty(), ContainerCannotBeUpgraded);
    // This takes the container away and fails if the player has none. It comes after the check for
    // an upgrade, and before the grant, so that nothing is given without a container to pay for
    // it.
    RequireRule(Inventory::ConsumeOne(call, container->ItemId), InventoryItemNotFound);
    Inventory::Grant(call, upgrade);
    return {upgrade};
}

Result GrantDefaultEquipment(Call& call, const Arguments&) {
    Inventory::GrantDefaultItems(call);
    return {};
}

// Facebook is the one reward type taken here. The account must be linked at the time of the claim,
// and the mark stays set afterwards, so linking again does not pay again.
Result CheckRewardClaimState(Call& call, const Arguments& arguments) {
    Require(arguments["rewardType"] == EnumName(OneOffRewardType::Facebook), BackendErrorCode::InvalidParams,
            "There is no such reward.");
    Require(IdentityLinks::OfCaller(call, IdentityProvider::Facebook).has_value(), BackendErrorCode::NothingLinked,
            "That reward is for linking Facebook.");

    ReadOnlyPlayerData data = PlayerRecords::ReadOnlyData(call);
    Require(!data.OneOffRewards.FacebookLoginReward, BackendErrorCode::AlreadyClaimed, "That reward was paid already.");
    data.OneOffRewards.FacebookLoginReward = true;
    PlayerRecords::SaveReadOnlyData(call, data);
    Inventory::Pay(call, CurrencyType::HC, SharedGameConsts::FACEBOOK_LINK_HARD_CURRENCY);
    return {.HardCurrencyAwarded = SharedGameConsts::FACEBOOK_LINK_HARD_CURRENCY};
}

}  // namespace Halvex::Server::CloudFunctions
