/*
 * Fills a fixed row of buttons from the player's containers whenever the inventory reports a
 * refresh, and listens only while the component is enabled.
 */
#include "economy/pinatas/ContainerInventoryUI.h"

#include "economy/pinatas/OpenContainerButton.h"
#include "engine/scene/SceneObject.h"
#include "online/player/ClientPlayerInfo.h"

namespace Halvex {

void ContainerInventoryUI::RefreshContainers() {
    // Clearing the row first leaves spare buttons switched off: with five buttons, three
    // containers leave the last two hidden, and of seven containers the first five are shown.
    HideButtons();
    const std::vector<SharedItem> containers = LocalPlayer().ClientInventory().ContainersInventory().GetAll();
    for (size_t i = 0; i < std::min(containers.size(), _containerButtons.size()); ++i) {
        _containerButtons[i]->Init(containers[i]);
        _containerButtons[i]->Object().SetActive(true);
    }
}

void ContainerInventoryUI::OnEnable() {
    // Kept so that OnDisable unsubscribes from the same inventory that was subscribed to here.
    _inventory = LocalPlayer().ClientInventory();
    _inventory->OnInventoryRefreshed.Subscribe(this, &ContainerInventoryUI::RefreshContainers);
}

void ContainerInventoryUI::OnDisable() {
    if (_inventory) _inventory->OnInventoryRefreshed.Unsubscribe(this);
}

void ContainerInventoryUI::HideButtons() {
    for (const Ref<OpenContainerButton>& button : _containerButtons) button->Object().SetActive(false);
}

}  // namespace Halvex
