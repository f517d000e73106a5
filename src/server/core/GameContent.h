#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shared/economy/CatalogItemRecord.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex::Server {

struct Deployment;

/// The catalog and the title data that a server hands out and plays by.
struct GameContent {
    /// In a mail's banner address, stands for the server's own, whose port the document's author cannot know.
    static constexpr std::string_view UrlPlaceholder = "{server}";

    explicit GameContent(const Deployment& deployment);

    /// Null when the catalog has no such item.
    const CatalogItemRecord* FindItem(std::string_view itemId) const;

    std::vector<CatalogItemRecord> Catalog;
    HalvexTitleData TitleData;
    /// `TitleData` as JSON, under its version.
    std::map<std::string, std::string> TitleDataTexts;
};

}  // namespace Halvex::Server
