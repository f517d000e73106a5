#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

struct HeldPropFields {
    bool _usePelvisMotion = true;
    Ref<SceneObject> _leftHandTarget;
    Ref<SceneObject> _rightHandTarget;
};

/// Something that a runner carries, and where its hands go. A hand without a target stays free.
class HeldProp : public Wired<HeldPropFields> {
public:
    /// Remembers where the prop lies, the first time only.
    void Init();
    /// Puts it back there.
    void Reset();

    bool UsePelvisMotion() const { return _usePelvisMotion; }
    Ref<SceneObject> LeftHandTarget() const { return _leftHandTarget; }
    Ref<SceneObject> RightHandTarget() const { return _rightHandTarget; }

private:
    Vec3 _initialLocalPosition;
    Quat _initialLocalRotation;
    bool _initiated = false;
};

}  // namespace Halvex
