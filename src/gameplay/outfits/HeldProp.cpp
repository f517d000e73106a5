/*
 * Records a prop's local pose on the first `Init` and restores it on `Reset`, so `Init` has to
 * come first.
 */
#include "gameplay/outfits/HeldProp.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

void HeldProp::Init() {
    if (std::exchange(_initiated, true)) return;
    _initialLocalPosition = Object().LocalPosition();
    _initialLocalRotation = Object().LocalRotation();
}

void HeldProp::Reset() {
    Object().SetLocalPosition(_initialLocalPosition);
    Object().SetLocalRotation(_initialLocalRotation);
}

}  // namespace Halvex
