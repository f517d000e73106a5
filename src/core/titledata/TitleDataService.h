#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/config/Asset.h"
#include "engine/scene/Component.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {

class TitleDataFiles;

struct TitleDataServiceFields {
    Ref<TitleDataFiles> _titleDataFiles;
};

/// Keeps the title data in force: the built-in document, until the backend's replaces it.
class TitleDataService : public Wired<TitleDataServiceFields> {
public:
    /// Ask each time that it is needed. It outlives a restart, until the new service is created.
    static Asset<ClientServerShared::HalvexTitleData> HalvexTitleData();
    Halvex::TitleDataFiles& TitleDataFiles() const { return *_titleDataFiles; }

    /// A failure is logged, and leaves what was fetched before.
    Routine FetchTitleData();
    /// Puts the fetched document in force and checks its content files. Throws for one that does not parse.
    Routine ProcessTitleDataResult();

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Each document's text by its version.
    std::optional<std::map<std::string, std::string>> _rawData;
};

}  // namespace Halvex
