/*
 * Numbers the refusals that a cloud function's envelope carries in its `HalvexErrorCode` field,
 * and lists their names for `HALVEX_ENUM_NAMES`.
 */
#pragma once

#include "base/EnumNames.h"

namespace Halvex::inline ClientServerShared {

// Inline, so `Halvex::HalvexErrorCode` resolves without this namespace.
inline namespace ErrorHandling {

/// Why a cloud function refused, when the reason is one of the game's own rules. Travels as its number.
enum class HalvexErrorCode {
    // The rest count up from here, so `FriendLimitReached` is 2. The envelope's default, 0,
    // matches no entry.
    Unknown = 1,
    FriendLimitReached,
    FriendLimitReachedOnAdd,
    FriendLimitReachedAfterReferral,
    PlayerOnBlockedList,
    AlreadyFriends,
    CannotAddYourselfAsFriend,
    FunctionResultToLarge,
    FriendReferalRewardAlreadyClaimed,
    NoSuggestedClansFound,
    TaskCanceled,
    TaskFaulted,
    AlreadySentFriendRequest,
    ExceededChangeNameAmount,
    MailGiftAlreadyClaimed,
    MailNoGiftToClaim,
    ContainerCannotBeUpgraded,
    CatalogItemNotFound,
    InventoryItemNotFound,
    MissingEntityData,
    // Comes to 21. A new code goes after it: one inserted higher up would renumber those below,
    // and a peer built earlier would read the wrong reason.
    MissingReadOnlyEntityData,
};
// Repeats the enumerators by hand, so a new code has to be added here too.
HALVEX_ENUM_NAMES(HalvexErrorCode, Unknown, FriendLimitReached, FriendLimitReachedOnAdd,
                  FriendLimitReachedAfterReferral, PlayerOnBlockedList, AlreadyFriends, CannotAddYourselfAsFriend,
                  FunctionResultToLarge, FriendReferalRewardAlreadyClaimed, NoSuggestedClansFound, TaskCanceled,
                  TaskFaulted, AlreadySentFriendRequest, ExceededChangeNameAmount, MailGiftAlreadyClaimed,
                  MailNoGiftToClaim, ContainerCannotBeUpgraded, CatalogItemNotFound, InventoryItemNotFound,
                  MissingEntityData, MissingReadOnlyEntityData)

}  // namespace ErrorHandling
}  // namespace Halvex::inline ClientServerShared
