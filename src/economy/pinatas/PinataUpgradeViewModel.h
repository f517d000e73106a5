#pragma once

#include "economy/inventory/IInventory.h"
#include "ui/framework/ViewModel.h"

namespace Halvex {

class Image;
class PinataEnvironment;

struct PinataUpgradeViewModelFields {
    /// Fills the window.
    Ref<Image> _renderImage;
};

/// Shows a pinata charging up and turning into a better one, and then opens that one's smash screen.
class PinataUpgradeViewModel : public Wired<PinataUpgradeViewModelFields, ViewModel> {
public:
    void Show(Asset<PinataConfig> originalPinata, SharedItem upgradedPinata);

private:
    Routine UpgradeRoutine(Asset<PinataConfig> originalPinata, SharedItem upgradedPinata);
    void OpenStage();
    Routine ChargeUpRoutine();
    void SwapPinatas();
    void CloseStage();

    Ref<PinataEnvironment> _pinataEnvironment;
};

}  // namespace Halvex
