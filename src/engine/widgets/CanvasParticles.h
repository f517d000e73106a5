#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace Halvex {

class ParticleSystem;

/// Draws the particle system of its object among the widgets, in place of the cameras. The effect's lengths stay
/// world units: a screen canvas is 10 of them high.
class CanvasParticles final : public Widget {
public:
    void Paint(Painter& painter) override;

    /// Shown in place of the effect's own picture, when set.
    Sprite Picture;

private:
    void OnCreate() override;

    Ref<ParticleSystem> _system;
};

}  // namespace Halvex
