/*
 * Shows the size of the active crowd on a bubble that follows it and faces along the camera, and
 * clears both when no run is in progress.
 */
#include "ui/run/CounterText.h"

#include "core/Service.h"
#include "core/config/ConfigFinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Text.h"
#include "gameplay/cameras/MainCameraController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/config/GameConfig.h"
#include "gameplay/run/GameController.h"

namespace Halvex {
namespace {

// The crowd must not be empty. One runner is the anchor itself, two give the midpoint in x and z
// at the first one's height, and from three on it is the second runner.
Vec3 AnchorOf(const std::vector<Ref<Character>>& crowd) {
    const Vec3 first = crowd[0]->Object().Position();
    if (crowd.size() == 1) return first;
    const Vec3 second = crowd[1]->Object().Position();
    return crowd.size() > 2 ? second : Vec3((first.x + second.x) / 2, first.y, (first.z + second.z) / 2);
}

}  // namespace

void CounterText::OnPhysicsStep() {
    const GameController& game = *Service<GameController>::Get();
    // Read before the switch below, so that the last line can tell a first step from later ones.
    const bool wasShown = _bubble->IsActiveSelf();
    _bubble->SetActive(game.IsGameInProgress());
    if (!game.IsGameInProgress()) return _text->SetText({});

    const auto& crowd = game.ActiveCrowd();
    _text->SetNumber(std::ssize(crowd));
    // An empty crowd shows 0 and leaves the counter where it last stood.
    if (!crowd.empty()) Object().SetPosition(AnchorOf(crowd) + ConfigFinder::Instance()->GameConfig()->CounterOffset);
    Object().SetRotation(LookRotation(game.CameraController()->Object().Forward()));
    // Otherwise the counter would be drawn gliding in from where the last run left it.
    if (!wasShown) Object().SkipInterpolation();
}

}  // namespace Halvex
