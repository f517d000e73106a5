#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class Text;

struct CounterTextFields {
    Ref<Text> _text;
    /// What the number stands on; it shows only with a number.
    Ref<SceneObject> _bubble;
};

/// Floats above the crowd during a run and counts it.
class CounterText : public Wired<CounterTextFields> {
private:
    void OnPhysicsStep() override;
};

}  // namespace Halvex
