#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Character;

/// The look of a runner. It sits on the root of a rig, which may also stand on a stage without any runner.
class Outfit : public Component {
public:
    virtual void Reset() {}
    virtual void SetCharacter(Character& character);
    /// In the world, as it is drawn in this frame.
    virtual Pose GetHeadTransform() const;
    virtual void Celebrate(bool /*celebrating*/) {}
    virtual void JustEquiped() {}

protected:
    Ref<Character> _character;
};

}  // namespace Halvex
