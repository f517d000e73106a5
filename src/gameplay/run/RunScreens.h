#pragma once

/// What is on the screen in each state of a run.
namespace Halvex::RunScreens {

/// Also takes down whichever screens of the run are still up.
void ShowHome();
void ShowRun();
void ShowWin();
void ShowFail();

}  // namespace Halvex::RunScreens
