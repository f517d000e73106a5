#pragma once

namespace Halvex {

class AnchoredRect;

/// How much of the screen the soft keyboard covers; nothing on a desktop. `includeInput` counts the text box that a
/// phone shows above its keyboard, which the devices here do not have.
namespace MobileUtilities {

/// In pixels.
int GetNativeKeyboardHeight(bool includeInput);
/// From 0 to 1.
float GetKeyboardHeightRatio(bool includeInput);
/// In the units of a rectangle that is as high as the screen.
int GetRelativeKeyboardHeight(const AnchoredRect& rect, bool includeInput);

}  // namespace MobileUtilities
}  // namespace Halvex
