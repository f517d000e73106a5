#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// A single coin that drifts away from where it was earned, and then flies to a counter.
class DooberCoin : public Component {
public:
    /// Both places are in the world; `canvasScale` is the world units to a canvas unit.
    void Doober(Vec3 start, Vec3 end, float canvasScale, Action<> onComplete);
    bool Doobering() const { return _doobering; }

private:
    bool _doobering = false;
};

}  // namespace Halvex
