#pragma once

#include "base/Action.h"
#include "online/backend/HalvexError.h"

namespace Halvex {

/// Asks the backend for its catalog.
class CatalogManager : public Owner {
public:
    void FetchCatalog(Action<> onSuccess, Action<const HalvexError&> onFailure);
};

}  // namespace Halvex
