/*
 * Shows and hides a screen by switching its whole object on or off.
 */
#include "ui/framework/ViewModel.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

void ViewModel::OnShow() {
    Object().SetActive(true);
}

void ViewModel::OnHide() {
    Object().SetActive(false);
}

}  // namespace Halvex
