#include "app/WindowFrames.h"

#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"

namespace Halvex {

void WindowFrames::Run() {
    // Each frame is as long as it really took, so that a wait for so many seconds lasts as long unpaced.
    const bool paced = !_game.IsBusyLoading();
    const double seconds = _pacer.WaitForFrame(Device::Get().TargetFrameRate(), paced);
    _game.TheEngine().RunFrame(seconds, true, [this] { ShowWaitingFrame(); });
    Window::Get().SetSynced(paced);
    if (_game.IsBusyLoading()) {
        Renderer::Get().Submit();
        _frameWaits = true;
    } else {
        Window::Get().Present();
    }
}

void WindowFrames::ShowWaitingFrame() {
    if (std::exchange(_frameWaits, false)) Window::Get().Present();
}

}  // namespace Halvex
