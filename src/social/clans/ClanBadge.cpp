/*
 * Draws a badge from its config and, when pressed, animates its marker and tells the callback.
 * Making the marker visible is left to the callback's side, as ClanBadgeSelectPopup does.
 */
#include "social/clans/ClanBadge.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Effects.h"
#include "engine/widgets/Image.h"
#include "social/clans/ClanConfigs.h"

namespace Halvex {

void ClanBadge::Init(Asset<Halvex::ClanBadgeConfig> config, Action<ClanBadge&> onSelectedCallback) {
    if (!config) return;
    _clanBadgeConfig = config;
    _onSelectedCallback = std::move(onSelectedCallback);
    if (Button* button = Object().Get<Button>(); button && _onSelectedCallback) button->SetInteractable(true);

    _clanBackground->SetSprite(config->ClanBackground);
    _clanIcon->SetSprite(config->ClanIcon);
    _backgroundShiny->SetEnabled(config->Shiny);
    _iconShiny->SetEnabled(config->Shiny);
}

void ClanBadge::SelectedClanBadge() {
    if (!_onSelectedCallback) return;
    // An earlier tween would go on driving the scale, so it ends before the marker shrinks to 0.1
    // and springs back to 1.
    KillTweens(*_activeMarker);
    _activeMarker->SetLocalScale(0.1f);
    TweenScale(*_activeMarker, 1, 1).WithEase(Ease::OutElastic);
    _onSelectedCallback(*this);
}

void ClanBadge::Unselect() {
    _activeMarker->SetActive(false);
}

}  // namespace Halvex
