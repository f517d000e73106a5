#include "core/titledata/TitleDataService.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "core/titledata/LocalHalvexTitleData.h"

namespace Halvex {
namespace {

struct DocumentInForce {
    Asset<HalvexTitleData> _halvexTitleData;
};

}  // namespace

Asset<HalvexTitleData> TitleDataService::HalvexTitleData() {
    return ProcessWide<DocumentInForce>()._halvexTitleData;
}

void TitleDataService::OnCreate() {
    Service<TitleDataService>::Register(this);
    ProcessWide<DocumentInForce>()._halvexTitleData = ConfigFinder::Instance()->LocalHalvexTitleData()->HalvexTitleData;
}

void TitleDataService::OnDestroy() {
    Service<TitleDataService>::Unregister(this, true);
}

}  // namespace Halvex
