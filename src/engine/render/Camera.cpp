/*
 * Converts points between world, viewport and pixels, and builds the view that is drawn. Both
 * conversions and projection rest on `HalfExtent`, which keeps them in step for either kind of
 * camera. The conversions use the object's plain pose, while `DrawnView` uses its draw pose and
 * any shake. Enabling and disabling enter the camera in the renderer's list and take it out.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/Window.h"
#include "engine/render/CameraShake.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

constexpr float NarrowestView = 1;
constexpr float WidestView = 179;

}  // namespace

void Camera::Render() {
    if (Target) Renderer::Get().DrawIntoTarget(*this, true);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const Vec2 half = HalfExtent(local.z);
    // A perspective camera sees nothing at distance 0, so a point there lands in the middle rather
    // than being divided by 0.
    const Vec2 offset = half.y == 0 ? Vec2(0) : Vec2(local) / (half * 2.0f);
    return {offset + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // A viewport x of 0.75 becomes 0.5, half of the way from the middle to the right edge.
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

glm::ivec2 Camera::PixelSize() const {
    return Target ? glm::ivec2(Target->Width(), Target->Height()) : Window::Get().PixelSize();
}

Vec2 Camera::HalfExtent(float distance) const {
    const float halfAngle = Radians(std::clamp(FieldOfView, NarrowestView, WidestView)) / 2;
    // The clamped angle keeps the tangent positive and finite; an orthographic view is equally
    // tall at any distance.
    const float halfHeight = Orthographic ? OrthographicHalfHeight : distance * std::tan(halfAngle);
    const Vec2 size = PixelSize();
    return {halfHeight * size.x / size.y, halfHeight};
}

View Camera::DrawnView() const {
    // The object's scale is left out, so that it cannot distort the picture.
    Pose eye{Object().DrawPose().Position, Object().DrawPose().Rotation};
    if (const auto* shake = Object().Get<CameraShake>()) eye = eye * shake->Offset();
    return {eye, Projection() * glm::inverse(eye.Matrix()), PixelSize(), LayerMask, Target != nullptr};
}

void Camera::OnEnable() {
    Renderer::Get()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Get()._cameras, this);
}

Mat4 Camera::Projection() const {
    // The negative height swaps bottom and top, which turns a picture for a texture upside down.
    // `DrawnView` passes the same condition on as its last value.
    const Vec2 half = HalfExtent(NearPlane) * Vec2(1, Target ? -1 : 1);
    if (Orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane);
}

}  // namespace Halvex
