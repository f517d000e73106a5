/*
 * Opens a popup with a springing panel and a fading scrim, and closes it again. `_showing` guards
 * both ways, so a repeated show or hide starts no second animation. On hiding, the panel goes at
 * once, while the object stays on until the scrim has faded.
 */
#include "ui/framework/Popup.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

namespace Halvex {
namespace {

Tween FadeScrim(CanvasGroup& scrim, float from, float to, float duration) {
    scrim.SetAlpha(from);
    // An unfinished closing fade would pull the alpha back and then switch off the popup that has
    // just reopened.
    KillTweens(scrim);
    return TweenAlpha(scrim, to, duration);
}

}  // namespace

void Popup::OnStart() {
    // A popup that was shown before its first start must stay open.
    if (_showing || !_holder->IsActive()) return;
    _holder->SetActive(false);
    if (_scrimCanvasGroup) _scrimCanvasGroup->Object().SetActive(false);
}

void Popup::OnShowPopup() {
    // Runs even when the popup is already showing, so that the screen's `OnShow` is called again.
    ViewModel::Show();
    if (std::exchange(_showing, true)) return;

    _holder->SetActive(true);
    KillTweens(*_holder);
    _holder->SetLocalScale(0.965f);
    TweenScale(*_holder, 1, 1).WithEase(Ease::OutElastic);

    if (!_scrimCanvasGroup) return;
    _scrimCanvasGroup->Object().SetActive(true);
    FadeScrim(*_scrimCanvasGroup, 0, 1, 0.2f);
}

void Popup::OnHidePopup() {
    if (!std::exchange(_showing, false)) return;
    _holder->SetActive(false);

    if (!_scrimCanvasGroup) return;
    PlaySound("GenericClose");
    const auto switchOff = [this] {
        ViewModel::Hide();
        _scrimCanvasGroup->Object().SetActive(false);
    };
    FadeScrim(*_scrimCanvasGroup, 1, 0, 0.1f).OnComplete({this, switchOff});
}

}  // namespace Halvex
