#pragma once

#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

namespace Halvex {

/// The sun, shining along its object's forward axis. Of several, the one that was enabled first counts.
class Light : public Component {
public:
    Sunlight ToSunlight() const;

    Halvex::Color Color = Sunlight().Color;
    float Intensity = 1;
    bool Shadows = true;
    /// How much of the light a shadow takes away.
    float ShadowStrength = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Halvex
