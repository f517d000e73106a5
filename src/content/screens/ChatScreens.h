#pragma once

#include "content/kit/Piece.h"

namespace Halvex {

// Each fills the tab whose view stack holds it.
Kit::Piece FriendChatScreen();
Kit::Piece ClanChatScreen();

}  // namespace Halvex
