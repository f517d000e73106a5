#pragma once

#include "economy/inventory/IInventory.h"
#include "ui/framework/Popup.h"

namespace Halvex {

class Image;

struct PinataUpgradeOptionViewModelFields {
    Ref<Image> _originalIcon;
    Ref<Image> _upgradedIcon;
};

/// Offers to turn a pinata into the next better one before it is smashed.
class PinataUpgradeOptionViewModel : public Wired<PinataUpgradeOptionViewModelFields, Popup> {
public:
    void Show(SharedItem item);
    void OnUpgradePinata();
    void DeclineUpgrade();
    void OnUpgradeSuccess(const std::string& upgradedItemID);

private:
    SharedItem _originalItem;
    Asset<PinataConfig> _originalPinataConfig;
};

}  // namespace Halvex
