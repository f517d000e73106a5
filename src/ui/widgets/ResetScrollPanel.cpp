/*
 * Scrolls to normalized position 1 on creation and again on each enable, through the same Reset.
 */
#include "ui/widgets/ResetScrollPanel.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollView.h"

namespace Halvex {

void ResetScrollPanel::Reset() {
    const Ref<ScrollView> scroll = Object().Get<ScrollView>();
    scroll->SetNormalizedPosition(1);
}

void ResetScrollPanel::OnEnable() {
    Log::Info("CalledOnEnable");
    Reset();
}

}  // namespace Halvex
