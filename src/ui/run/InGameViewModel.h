#pragma once

#include "ui/framework/ViewModel.h"

namespace Halvex {

class LevelProgressBar;
class ZoneProgressViewModel;

struct InGameViewModelFields {
    // Either may be missing.
    Ref<ZoneProgressViewModel> _zoneProgressViewModel;
    Ref<LevelProgressBar> _levelProgressBar;
};

/// What lies over a run in progress.
class InGameViewModel : public Wired<InGameViewModelFields, ViewModel> {
private:
    void OnShow() override;
    void OnUpdate() override;
};

}  // namespace Halvex
