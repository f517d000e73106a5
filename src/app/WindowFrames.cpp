#include "app/WindowFrames.h"

#include "engine/device/Device.h"
#include "engine/device/Window.h"

namespace Halvex {

void WindowFrames::Run() {
    // Each frame is as long as it really took, so that a wait for so many seconds lasts as long unpaced.
    const bool paced = !_game.IsLoading();
    _game.TheEngine().RunFrame(_pacer.WaitForFrame(Device::Get().TargetFrameRate(), paced), true);
    Window::Get().SetSynced(paced);
    Window::Get().Present();
}

}  // namespace Halvex
