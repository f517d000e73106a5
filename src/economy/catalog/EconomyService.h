#pragma once

#include <string_view>

#include "economy/catalog/CatalogConfigs.h"
#include "economy/catalog/CatalogManager.h"
#include "economy/pinatas/PinataManager.h"
#include "economy/rewards/OneOffRewards.h"
#include "engine/scene/Component.h"
#include "shared/titledata/TitleDataReward.h"
#include "social/mail/MailGifts.h"

namespace Halvex {

/// The hub of the economy: it knows the catalog, and owns the managers of gifts, rewards and pinatas.
class EconomyService : public Component {
public:
    /// Unset, and logged, for an id that the catalog does not have.
    Asset<CatalogBaseConfig> GetItemConfig(std::string_view itemID) const;
    CatalogItemType GetTypeForItem(std::string_view itemID) const;
    /// Empty, and logged, for a reward that is missing or names nothing known.
    Sprite GetIconForReward(const TitleDataReward* reward) const;

    /// The catalog step of going online. A failed fetch ends it too.
    Routine FetchItemsRoutine();
    bool FetchedRemoteItems() const { return _fetchedRemoteItems; }
    /// The catalog that ships with the game is the one in use, so there is nothing to take from the backend's.
    void ProcessCatalog() {}

    Halvex::PinataManager& PinataManager() { return _pinataManager; }
    const auto& MailGifts() const { return _mailGifts; }
    const auto& OneOffRewards() const { return _oneOffRewards; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Halvex::PinataManager _pinataManager;
    Halvex::MailGifts _mailGifts;
    Halvex::OneOffRewards _oneOffRewards;
    CatalogManager _catalogManager;
    bool _fetchedRemoteItems = false;
};

}  // namespace Halvex
