#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Takes the scroll view of its object back to the top each time it appears.
class ResetScrollPanel : public Component {
public:
    void Reset();

private:
    void OnCreate() override { Reset(); }
    void OnEnable() override;
};

}  // namespace Halvex
