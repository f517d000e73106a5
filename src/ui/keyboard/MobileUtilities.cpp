/*
 * Relates the device's keyboard height to the window's height, as a share or in a rectangle's
 * units.
 */
#include "ui/keyboard/MobileUtilities.h"

#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/widgets/AnchoredRect.h"

namespace Halvex::MobileUtilities {
namespace {

float ShareOfScreen(bool includeInput) {
    // Divided as floats, because whole numbers would give 0 for a keyboard lower than the screen.
    return static_cast<float>(GetNativeKeyboardHeight(includeInput)) / static_cast<float>(Window::Get().PixelSize().y);
}

}  // namespace

int GetNativeKeyboardHeight(bool) {
    return Device::Get().KeyboardHeight();
}

float GetKeyboardHeightRatio(bool includeInput) {
    return Clamp01(ShareOfScreen(includeInput));
}

int GetRelativeKeyboardHeight(const AnchoredRect& rect, bool includeInput) {
    // Unlike the ratio, the share is not clamped here. The fraction is cut off, so 0.4 of 801
    // gives 320.
    return static_cast<int>(ShareOfScreen(includeInput) * rect.Size().y);
}

}  // namespace Halvex::MobileUtilities
