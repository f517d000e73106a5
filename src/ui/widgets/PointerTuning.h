#pragma once

#include "engine/widgets/Widget.h"

namespace Halvex {

struct DragSensitivityFields {
    float screenPercent = 1.5f;
};

/// Sets how far a finger may slip before a tap becomes a drag, as a share of the screen's width.
class DragSensitivity : public Wired<DragSensitivityFields> {
private:
    void OnStart() override;
};

/// Lets a hit count only while its object is active.
class IgnoreUiRaycastWhenInactive : public Widget {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace Halvex
