/*
 * Supplies the wording for backend errors and the list of player data to request, shared by login
 * and refresh so that both bring the same parts.
 */
#include "online/backend/BackendUtils.h"

#include <fmt/format.h>

namespace Halvex {

// Codes without a sentence of their own fall back to the enum's name, which fills both places in
// the text.
std::string BackendUtils::ErrorMessageFromCode(BackendErrorCode errorCode) {
    switch (errorCode) {
        case BackendErrorCode::AccountNotFound: return "No account with that name has been found";
        case BackendErrorCode::UsersAlreadyFriends: return "You are already friends with this user";
        default: return fmt::format("Error '{0}' \n code {0}", EnumName(errorCode));
    }
}

CombinedInfoParams BackendUtils::PlayerCombinedInfoRequestParams() {
    return {.Account = true,
            .Profile = ProfileFields{.DisplayName = true, .AvatarUrl = true, .LastLogin = true, .Locations = true},
            .TitleData = true,
            .UserData = true,
            .ReadOnlyUserData = true,
            .Inventory = true,
            .Currencies = true};
}

}  // namespace Halvex
