/*
 * Routes a container to its opening flow. TryOpenPinata turns away anything that is not a pinata,
 * sends an upgradable one to the offer screen and unlocks the rest. UnlockPinata asks the
 * inventory for the unlocking behind a spinner, then opens the smash screen with the granted items
 * or shows the error.
 */
#include "economy/pinatas/PinataManager.h"

#include "economy/pinatas/PinataUpgradeOptionViewModel.h"
#include "economy/pinatas/PinataViewModel.h"
#include "online/backend/HalvexError.h"
#include "online/player/ClientPlayerInfo.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void PinataManager::TryOpenPinata(SharedItem item) {
    const auto container = CatalogCast<CatalogContainerConfig>(item->CatalogBaseConfig);
    if (!container || container->ContainerType != ContainerType::Pinata) {
        Log::Error("Trying to open a pinata but a container that is not a pinata is passed in '{0}'",
                   item->ItemInstance->ItemId);
    } else if (container->Upgradable) {
        OpenScreen<PinataUpgradeOptionViewModel>(std::move(item));
    } else {
        UnlockPinata(std::move(item));
    }
}

// Does not look at Upgradable, so the offer and upgrade screens can call it without the offer
// coming up again, even when the upgraded pinata has a further upgrade.
void PinataManager::UnlockPinata(SharedItem item) {
    const Ref<UIService> ui = Service<UIService>::Get();
    const auto onUnlocked = [ui, item](const std::vector<SharedItem>& granted) {
        OpenScreen<PinataViewModel>(CatalogCast<CatalogContainerConfig>(item->CatalogBaseConfig), granted);
        ui->HideSpinner();
    };
    const auto onFailure = [ui](const HalvexError& error) {
        ui->HideSpinner();
        ui->ShowErrorPopup("Error", error.ToString());
        Log::Error("Error trying to unlock the pinata");
    };
    ui->ShowSpinner();
    LocalPlayer().ClientInventory().ContainersInventory().Unlock(item->ID, {this, onUnlocked}, {this, onFailure});
}

}  // namespace Halvex
