/*
 * Fills an image to a given share, in steps of one hundredth.
 */
#include "ui/loading/LoadingBarViewModel.h"

#include "engine/widgets/Image.h"

namespace Halvex {

void LoadingBarViewModel::SetLoadingBarPercent(float fraction) {
    // Cut down, not rounded: 0.678 fills 0.67. Values outside 0 to 1 are clamped.
    _barFill->SetFillAmount(Clamp01(std::trunc(fraction * 100) / 100));
}

}  // namespace Halvex
