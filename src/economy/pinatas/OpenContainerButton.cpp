/*
 * Binds one owned container to a button: Init checks and stores the item and draws its icon and
 * count, and a press hands that item to the pinata manager, which picks between an upgrade offer
 * and unlocking.
 */
#include "economy/pinatas/OpenContainerButton.h"

#include "core/Service.h"
#include "economy/catalog/EconomyService.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Halvex {

void OpenContainerButton::Init(SharedItem item) {
    if (!CatalogCast<CatalogContainerConfig>(item->CatalogBaseConfig)) {
        Log::Error("Passed in an InventoryItem '{0}' to OpenContainerButton that is not a container!",
                   item->ItemInstance->ItemId);
        return;
    }
    _inventoryItem = std::move(item);
    Object().SetName(_inventoryItem->ID);
    _icon->SetSprite(_inventoryItem->CatalogBaseConfig->Icon);

    // The count is optional: an item without one shows no number at all, while 3 reads as "x3".
    const std::optional<int> count = _inventoryItem->ItemInstance->RemainingUses;
    _countText->Object().SetActive(count.has_value());
    if (count) _countText->SetText(fmt::format("x{0}", *count));
}

void OpenContainerButton::OnPressed() {
    // A press before Init has accepted a container does nothing.
    if (!_inventoryItem) return;
    Log::Error("_inventoryItem = {}", _inventoryItem->ID);
    Service<EconomyService>::Get()->PinataManager().TryOpenPinata(_inventoryItem);
    PlaySound("GenericPopup");
}

}  // namespace Halvex
