#pragma once

#include "base/Math.h"
#include "gameplay/run/Resettable.h"

namespace Halvex {

/// Puts its object back where it was created, and stops its body.
class Resetter : public Resettable {
public:
    void Reset() override;

private:
    void OnCreate() override;

    Vec3 _initalPosition;
    Quat _initalRotation;
    Vec3 _initialScale;
};

}  // namespace Halvex
