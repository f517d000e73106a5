/*
 * Fills in the version and the badges once, then lets the bar follow the loading progress for as
 * long as loading lasts.
 */
#include "ui/loading/LoadingScreenViewModel.h"

#include "base/Text.h"
#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void LoadingScreenViewModel::OnStart() {
    _loadingBar->SetValue(0);
    _appVersion->SetText(fmt::format("v{0}", ToLower(Device::AppVersion())));
    for (const Ref<Text>& badge : {_developmentMode, _prototypeMode, _offlineMode}) {
        badge->Object().SetActive(Device::IsDebugBuild());
    }
}

void LoadingScreenViewModel::OnUpdate() {
    const Ref<LoadingController> loading = Service<LoadingController>::Get();
    if (!loading->IsLoading()) return;

    // Goes a quarter of the remaining way per update: with progress at 1, the bar moves from 0 to
    // 0.25 and then to 0.4375. The text takes the bar's eased value, not the progress, and drops
    // the fraction, so it then reads 43%.
    _loadingBar->SetValue(Lerp(_loadingBar->Value(), loading->LoadingProgress(), 0.25f));
    _loadingText->SetText(fmt::format("{0}%", static_cast<int>(_loadingBar->Value() * 100)));
}

}  // namespace Halvex
