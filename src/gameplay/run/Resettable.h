#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Base of a component that follows the run for as long as it is enabled.
class Resettable : public Component {
public:
    /// Back to the start; called for `OnResetGame`.
    virtual void Reset() = 0;

protected:
    virtual void OnGameBegin() {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Halvex
