#pragma once

namespace Halvex {

/// Base of the rows of the friend list and of the list of clans.
struct FriendListData {
    float CellHeight = 125;
};

}  // namespace Halvex
