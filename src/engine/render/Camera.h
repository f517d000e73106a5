#pragma once

#include <memory>
#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Halvex {

class RenderTexture;
class ScreenEffect;

enum class ClearMode {
    /// The environment's sky, or `Background` when it has none.
    Sky,
    /// `Background`, which may be transparent.
    SolidColor,
    /// Draws over what the cameras before it drew.
    DepthOnly
};

/// Looks along its object's forward axis, and draws in every drawn frame while it is enabled.
///
/// A viewport point runs from 0 to 1 and a screen point counts pixels, both from the bottom left. The z of either is
/// the distance in front of the camera.
class Camera : public Component {
public:
    /// Draws into `Target` at once, even while disabled.
    void Render();

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// Of `Target`, or else of the window.
    glm::ivec2 PixelSize() const;
    /// Half of the width and of the height that the camera sees at a distance.
    Vec2 HalfExtent(float distance) const;
    /// The view as it is drawn: between physics steps, and shaken.
    View DrawnView() const;

    /// Vertical.
    float FieldOfView = 60;
    bool Orthographic = false;
    float OrthographicHalfHeight = 5;
    float NearPlane = 0.3f;
    float FarPlane = 200;

    /// One bit for each layer that it shows. With none, the camera draws nothing at all.
    uint32_t LayerMask = ~0u;
    ClearMode Clear = ClearMode::SolidColor;
    Color Background = Colors::Clear;
    /// A higher one draws later.
    int Order = 0;
    /// The window when null.
    std::shared_ptr<RenderTexture> Target;
    /// Takes the place of the scene's sun and environment. `Lighting{}` suits an off-screen stage.
    std::optional<Lighting> OwnLighting;
    /// How far from the camera shadows reach. The shorter, the sharper they are.
    float ShadowDistance = 55;
    std::shared_ptr<ScreenEffect> Effect;

private:
    void OnEnable() override;
    void OnDisable() override;

    Mat4 Projection() const;
};

}  // namespace Halvex
