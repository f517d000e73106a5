#include "gameplay/run/RunScreens.h"

#include "economy/currency/CurrencyDisplay.h"
#include "ui/framework/UIService.h"
#include "ui/menu/MainTabMenu.h"
#include "ui/run/InGameViewModel.h"
#include "ui/run/ResultScreens.h"

namespace Halvex::RunScreens {

void ShowHome() {
    CloseScreen<InGameViewModel>();
    CloseScreen<LevelCompleteViewModel>();
    CloseScreen<FailedViewModel>();
    const UIService& ui = *Service<UIService>::Get();
    ui.CurrencyDisplay()->Show();
    ui.MainTabMenu()->Show();
}

void ShowRun() {
    const UIService& ui = *Service<UIService>::Get();
    ui.CurrencyDisplay()->Hide();
    OpenScreen<InGameViewModel>();
    ui.MainTabMenu()->Hide();
}

void ShowWin() {
    CloseScreen<InGameViewModel>();
    OpenScreen<LevelCompleteViewModel>();
}

void ShowFail() {
    CloseScreen<InGameViewModel>();
    OpenScreen<FailedViewModel>();
}

}  // namespace Halvex::RunScreens
