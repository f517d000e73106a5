#pragma once

#include "core/config/Asset.h"
#include "engine/scene/Component.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {

/// Keeps the title data in force: the built-in document, until the backend's replaces it.
class TitleDataService : public Component {
public:
    /// Ask each time that it is needed. It outlives a restart, until the new service is created.
    static Asset<ClientServerShared::HalvexTitleData> HalvexTitleData();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Halvex
