#pragma once

#include <string>
#include <string_view>

namespace Halvex::inline ClientServerShared {

/// What the tags of a friend-list entry and of its profile say.
namespace FriendTags {

/// The list's owner sent a request.
inline constexpr std::string_view Pending = "pending";
/// The list's owner was sent a request.
inline constexpr std::string_view Unconfirmed = "unconfirmed";

/// What stands before the title player id in a profile's first tag.
inline std::string TitlePrefix(std::string_view titleId) {
    return "title." + std::string(titleId) + ".";
}

}  // namespace FriendTags
}  // namespace Halvex::inline ClientServerShared
