/*
 * Offers an upgrade and carries out the answer. Show keeps the item and its pinata config, and
 * declining unlocks that same item. Accepting asks the inventory for the upgrade, then for a
 * refresh, and only after that opens the upgrade screen with the old config and the new item.
 */
#include "economy/pinatas/PinataUpgradeOptionViewModel.h"

#include "economy/catalog/EconomyService.h"
#include "economy/pinatas/PinataUpgradeViewModel.h"
#include "engine/widgets/Image.h"
#include "online/player/ClientPlayerInfo.h"
#include "ui/framework/UIService.h"

namespace Halvex {
namespace {

void HideSpinner() {
    Service<UIService>::Get()->HideSpinner();
}

}  // namespace

void PinataUpgradeOptionViewModel::Show(SharedItem item) {
    Popup::Show();
    const auto container = CatalogCast<CatalogContainerConfig>(item->CatalogBaseConfig);
    _originalItem = std::move(item);
    _originalPinataConfig = container->PinataConfig;

    const Asset<CatalogBaseConfig> upgrade = Service<EconomyService>::Get()->GetItemConfig(container->UpgradesTo);
    _originalIcon->SetSprite(container->Icon);
    // A missing upgrade config leaves this picture with an empty sprite, and the popup still
    // opens.
    _upgradedIcon->SetSprite(upgrade ? upgrade->Icon : Sprite());
}

void PinataUpgradeOptionViewModel::OnUpgradePinata() {
    Hide();
    Service<UIService>::Get()->ShowSpinner();
    LocalPlayer().ClientInventory().ContainersInventory().Upgrade(
        _originalItem->ID, {this, &PinataUpgradeOptionViewModel::OnUpgradeSuccess}, {this, HideSpinner});
}

void PinataUpgradeOptionViewModel::DeclineUpgrade() {
    Hide();
    Service<EconomyService>::Get()->PinataManager().UnlockPinata(_originalItem);
}

void PinataUpgradeOptionViewModel::OnUpgradeSuccess(const std::string& upgradedItemID) {
    const auto onRefreshed = [this, upgradedItemID] {
        HideSpinner();
        // The upgrade reports just an id, so the item itself is looked up once the refresh is
        // done. If the inventory does not hold it, no screen opens.
        if (SharedItem upgraded = LocalPlayer().ClientInventory().ContainersInventory().Get(upgradedItemID)) {
            OpenScreen<PinataUpgradeViewModel>(_originalPinataConfig, std::move(upgraded));
        }
    };
    Service<UIService>::Get()->ShowSpinner();
    LocalPlayer().ClientInventory().RefreshInventory({this, onRefreshed}, {this, HideSpinner});
}

}  // namespace Halvex
