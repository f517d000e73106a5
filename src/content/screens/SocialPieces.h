#pragma once

#include "content/kit/Piece.h"
#include "social/messaging/SeenService.h"

// What several of the social screens are made of.
namespace Halvex {

struct ClanSummary;

/// A `NotificationBadge` at its parent's top right corner.
Kit::Piece UnseenBadge(SeenService::SeenType type);
/// An `OnlineStatusUI`.
Kit::Piece OnlineStatusLine();
/// A `ClanBadge`, which shows the default badge until it is given another.
Kit::Piece ClanShield(float size);
/// A clan's badge, name and description in a row, followed by `end`.
Kit::Piece ClanSummaryRow(ClanSummary& summary, Kit::Piece end);
/// A closed list of buttons that hangs below its parent's right end.
Kit::Piece DropdownList(Kit::Pieces entries, float width);

}  // namespace Halvex
