/*
 * Builds the two kinds of character in a run: the pooled crowd runner and the player's own. Both
 * get body, outfit, name tag and effects from AddCharacter and differ in the movement type they
 * pass to it. What one of them alone needs, such as the AI controller or the flag, is added around
 * that call.
 */
#include "content/run/Runners.h"

#include "content/characters/CharacterRigs.h"
#include "content/run/Tuning.h"
#include "content/screens/WorldTags.h"
#include "content/world/PieceLooks.h"
#include "content/world/RunEffects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/Layers.h"
#include "gameplay/ai/AIController.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterMovement.h"
#include "gameplay/crowd/Escort.h"
#include "gameplay/outfits/CharacterOutfit.h"
#include "gameplay/outfits/CharacterProps.h"
#include "ui/run/CharacterDetails.h"

namespace Halvex {
namespace {

// The capsule's centre is raised by half of this, 0.75, so that the object's origin lies at the
// feet.
constexpr float Height = 1.5f;

template <class Movement>
Character& AddCharacter(SceneObject& object) {
    // Steering sets the velocity in every step, so friction could only make a runner lag.
    object.Add<Collider>(Shape::Capsule(Tuning::RunnerRadius, Height, {0, Height / 2, 0}), Surface{.Friction = 0});
    object.Add<RigidBody>(RigidBody::Settings{.Constraints = BodyConstraints::Upright()});
    object.Add<CharacterOutfit>();
    object.Add<Movement>();
    // The name tag and both effects hang from the object itself, not from the rotator, so turning
    // the rotator leaves them as they are.
    return object.Add<Character>({._rotator = object.AddChild("Rotator"),
                                  ._characterDetails = NameTag().AddTo(object)->Get<CharacterDetails>(),
                                  ._runningDustVFX = AddRunningDust(object.AddChild("Dust")),
                                  ._colorBumpVFX = AddColorBurst(object.AddChild("ColorBurst"))});
}

}  // namespace

void BuildAIRunner(SceneObject& object) {
    // It comes first so that it steers before the movement damps.
    auto& controller = object.Add<AIController>();
    controller.Wiring()._character = AddCharacter<CharacterMovementDirectional>(object.AddChild("Character"));
}

void BuildPlayerCharacter(SceneObject& object) {
    object.SetLayer(Layers::Player);
    object.SetPosition(Tuning::PlayerStart);
    // Reusing the start's x keeps the two in step when it is retuned. With the crowd centred on x
    // = 0 and 2.4 wide, -3.2 lies 2 units outside its edge.
    object.Add<Escort>({._offset = Tuning::PlayerStart.x});
    Character& character = AddCharacter<CharacterMovementSpline>(object);
    // The flag goes under the rotator and so turns with the character; the cloud below does not.
    character.Wiring()._characterProps = AddLeadersFlag(character.Rotator().AddChild("Props"));
    AddRidingCloudLook(object.AddChild("Cloud"));
}

}  // namespace Halvex
