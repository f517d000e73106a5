/*
 * Sends the catalog request and hands the outcome to the caller's actions.
 */
#include "economy/catalog/CatalogManager.h"

#include "online/backend/BackendRequest.h"
#include "shared/api/EconomyApi.h"

namespace Halvex {

void CatalogManager::FetchCatalog(Action<> onSuccess, Action<const HalvexError&> onFailure) {
    // The action is captured by value, since the answer may come after this method has returned.
    // The caller hears of the failure before it is logged.
    const auto onError = [onFailure](const BackendError& error) {
        onFailure(error);
        Log::Error("{}", error.Report());
    };
    Log::Filtered(NetworkLog, "BackendRequest: GetCatalogItemsRequest");
    Hosted().Backend().Send(Api::GetCatalog{}, {this, onSuccess}, {this, onError});
}

}  // namespace Halvex
