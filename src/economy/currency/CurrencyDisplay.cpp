#include "economy/currency/CurrencyDisplay.h"

#include "core/titledata/TitleDataService.h"
#include "economy/currency/CurrencyUI.h"
#include "engine/scene/SceneObject.h"
#include "shared/titledata/HalvexTitleData.h"

namespace Halvex {

void CurrencyDisplay::Show() {
    _container->SetActive(true);
}

void CurrencyDisplay::Hide() {
    _container->SetActive(false);
}

void CurrencyDisplay::OnStart() {
    const HTDEconomyFeatures features = TitleDataService::HalvexTitleData()->Features.EconomyFeatures;
    _currencyUISoft->Object().SetActive(features.HasSoftCurrency);
    _currencyUIHard->Object().SetActive(features.HasHardCurrency);
    Show();
}

}  // namespace Halvex
