/*
 * Turns a light's settings and its object's forward axis into sunlight, and keeps the renderer's
 * list of enabled lights.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

Sunlight Light::ToSunlight() const {
    return {Object().Forward(), Color, Intensity, Shadows, ShadowStrength};
}

void Light::OnEnable() {
    Renderer::Get()._lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Renderer::Get()._lights, this);
}

}  // namespace Halvex
