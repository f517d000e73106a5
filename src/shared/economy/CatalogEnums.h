/*
 * Sets out the kinds of catalog items, their subtypes and the tiers, each enum paired with a list
 * of its names that must be kept in step when a value is added.
 */
#pragma once

#include "base/EnumNames.h"

namespace Halvex::inline ClientServerShared {

inline namespace Economy {

// `GetCatalogItemType` falls back to `InventoryItem`, so it never yields `Unknown`.
enum class CatalogItemType { Unknown, Bundle, Container, InventoryItem, Character };
HALVEX_ENUM_NAMES(CatalogItemType, Unknown, Bundle, Container, InventoryItem, Character)

enum class InventoryItemType { Unknown, Character, Emote };
HALVEX_ENUM_NAMES(InventoryItemType, Unknown, Character, Emote)

enum class BundleType { Unknown, StoreBundle };
HALVEX_ENUM_NAMES(BundleType, Unknown, StoreBundle)

enum class ContainerType { Unknown, Pinata };
HALVEX_ENUM_NAMES(ContainerType, Unknown, Pinata)

enum class Tier { None, Tier1, Tier2, Tier3, Tier4 };
HALVEX_ENUM_NAMES(Tier, None, Tier1, Tier2, Tier3, Tier4)

}  // namespace Economy

}  // namespace Halvex::inline ClientServerShared
