/*
 * Loads the catalog and the title data once, at construction, and prepares the title data's JSON
 * text for handing out.
 */
#include "server/core/GameContent.h"

#include <algorithm>

#include "base/Text.h"
#include "server/core/Deployment.h"
#include "shared/SharedGameConsts.h"
#include "shared/economy/SharedEconomyUtils.h"

namespace Halvex::Server {

GameContent::GameContent(const Deployment& deployment)
    : Catalog(SharedEconomyUtils::LoadBuiltInCatalog()),
      TitleData(deployment.TitleDataFile.empty() ? HalvexTitleData::LoadBuiltIn()
                                                 : LoadDataFile<HalvexTitleData>(deployment.TitleDataFile)) {
    for (HTDMailMessage& mail : TitleData.Mail.Messages) {
        mail.BannerURL = ReplaceAll(mail.BannerURL, UrlPlaceholder, deployment.Url);
    }
    // Written after the loop, since a text made earlier would still hold the placeholder.
    TitleDataTexts[SharedGameConsts::TITLE_DATA_VERSION] = ToJson(TitleData).Compact();
}

// The pointer leads into Catalog itself, so it holds only while that vector is neither changed nor
// destroyed.
const CatalogItemRecord* GameContent::FindItem(std::string_view itemId) const {
    const auto item = std::ranges::find(Catalog, itemId, &CatalogItemRecord::ItemId);
    return item == Catalog.end() ? nullptr : &*item;
}

}  // namespace Halvex::Server
