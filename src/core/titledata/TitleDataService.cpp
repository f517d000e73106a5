/*
 * Gets the title data in two steps: FetchTitleData keeps the raw texts, and ProcessTitleDataResult
 * picks the one for this game's version, puts it in force and has the content files checked. The
 * document in force is held process-wide, which lets the static getter work without the service.
 */
#include "core/titledata/TitleDataService.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "core/titledata/LocalHalvexTitleData.h"
#include "core/titledata/TitleDataFiles.h"
#include "engine/routine/Pending.h"
#include "online/account/ProfileService.h"
#include "online/backend/BackendRequest.h"
#include "shared/SharedGameConsts.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

struct DocumentInForce {
    Asset<HalvexTitleData> _halvexTitleData;
};

}  // namespace

Asset<HalvexTitleData> TitleDataService::HalvexTitleData() {
    return ProcessWide<DocumentInForce>()._halvexTitleData;
}

Routine TitleDataService::FetchTitleData() {
    if (!Service<ProfileService>::Get()->IsLoggedIn())
        co_return Log::Info("Not fetching title data as we are not logged in");
    Log::Info("Fetching the title data..");

    const auto onData = [this](const Api::TitleDataTexts& texts) {
        // An empty answer leaves the texts of an earlier fetch in place.
        if (texts.Data.empty()) return Log::Info("No Title Data Found!");
        _rawData = texts.Data;
    };
    const auto onFailure = [](const BackendError& error) {
        Log::Error("Error getting titleData:");
        Log::Error("{}", error.Report());
    };
    Pending fetch;
    // Both outcomes are wrapped in EndsWith, so the wait below ends on failure as well as on
    // success.
    SendToBackend(Api::GetTitleData{}, fetch.EndsWith(onData), fetch.EndsWith(onFailure));
    co_await fetch;
}

Routine TitleDataService::ProcessTitleDataResult() {
    using SharedGameConsts::TITLE_DATA_VERSION;
    if (!_rawData) co_return;
    const auto text = _rawData->find(TITLE_DATA_VERSION);
    if (text == _rawData->end()) co_return Log::Error("ERROR: No TitleData found for version '{}'", TITLE_DATA_VERSION);

    // Parsing comes before the assignment, so a text that throws leaves the previous document in
    // force. The file check has to follow, because it reads its list from the document in force.
    ProcessWide<DocumentInForce>()._halvexTitleData = MakeAsset(HalvexTitleData::CreateFromJson(text->second));
    Log::Info("Got title data: {}", text->second);
    co_await _titleDataFiles->CheckForFileUpdates();
}

void TitleDataService::OnCreate() {
    Service<TitleDataService>::Register(this);
    ProcessWide<DocumentInForce>()._halvexTitleData = ConfigFinder::Instance()->LocalHalvexTitleData()->HalvexTitleData;
}

void TitleDataService::OnDestroy() {
    Service<TitleDataService>::Unregister(this, true);
}

}  // namespace Halvex
