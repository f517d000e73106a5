#pragma once

#include <vector>

#include "shared/economy/ItemInstanceRecord.h"

namespace Halvex::inline ClientServerShared {

inline namespace DTO {

/// What came out of an opened container.
struct OpenContainerDTO {
    std::vector<ItemInstanceRecord> GrantedItems;
    HALVEX_JSON_FIELDS(GrantedItems)
};

}  // namespace DTO

}  // namespace Halvex::inline ClientServerShared
