#pragma once

#include <memory>
#include <string>

#include "base/Color.h"
#include "base/Math.h"

namespace Halvex {

struct Sky;

/// The light, fog and sky of the run.
struct GraphicsConfig {
    Color AmbiantColor = Colors::Clear;
    /// Makes the next two count, whatever the map says.
    bool LightingOveride = false;
    Vec3 LightDirection{120, 100, 10};
    float LightIntensity = 1;
    bool Shadows = false;
    float ShadowIntensity = 0.6f;

    bool Fog = true;
    /// Also the background, when there is no sky.
    Color FogColorHighDefault{1, 0, 0, 1};
    Color FogColorLowDefault{0, 0, 1, 1};
    float FogCenterDefault = 0.5f;
    float FogStart = 30;
    float FogEnd = 80;

    bool Skybox = false;
    std::shared_ptr<const Sky> SkyboxMatDefault;
    /// What glossy surfaces mirror.
    std::shared_ptr<const Sky> SkyboxCubemapDefault;

    float FogVerticalStart = -10;
    float FogVerticalDistance = 0;
};

/// The look of one map.
struct VisualsConfig : GraphicsConfig {
    std::string ID = "none";
};

}  // namespace Halvex
