#include "gameplay/run/RunScreens.h"

namespace Halvex::RunScreens {

void ShowHome() {}

void ShowRun() {}

void ShowWin() {}

void ShowFail() {}

}  // namespace Halvex::RunScreens
