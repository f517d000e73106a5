#include "gameplay/run/RunScreens.h"

#include "economy/currency/CurrencyDisplay.h"
#include "ui/framework/UIService.h"

namespace Halvex::RunScreens {

void ShowHome() {
    Service<UIService>::Get()->CurrencyDisplay()->Show();
}

void ShowRun() {
    Service<UIService>::Get()->CurrencyDisplay()->Hide();
}

void ShowWin() {}

void ShowFail() {}

}  // namespace Halvex::RunScreens
