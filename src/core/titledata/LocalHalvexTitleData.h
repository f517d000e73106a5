#pragma once

#include "core/config/Asset.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {

/// The title data that ships with the game.
struct LocalHalvexTitleData {
    Asset<ClientServerShared::HalvexTitleData> HalvexTitleData;
};

}  // namespace Halvex
