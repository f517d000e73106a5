#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DepthTexture.h"
#include "engine/render/Gpu.h"

namespace Halvex {
namespace {

/// How far towards the sun, beyond the covered sphere, things still cast their shadows into it.
constexpr float CasterReach = 20;

}  // namespace

void ShadowMap::Fit(const Camera& camera, const Pose& eye, Vec3 sunDirection) {
    // The sphere gives up the far corners of the view, where shadows are fading anyway, for sharpness.
    const float middle = std::min(camera.ShadowDistance, camera.FarPlane) * 0.55f;
    const float radius = std::ceil(std::max(middle, glm::length(camera.HalfExtent(middle))));
    _texelSize = 2 * radius / _resolution;

    const Quat toSun = glm::conjugate(LookRotation(sunDirection));
    const Vec3 center = glm::round(toSun * eye.TransformPoint(Axis::Forward * middle) / _texelSize) * _texelSize;
    const Vec3 low = center - radius;
    const Vec3 high = center + radius;
    _projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - CasterReach, high.z) * glm::mat4_cast(toSun);
}

void ShadowMap::BeginDrawing() {
    if (!_framebuffer) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, _resolution, _resolution);
    Gpu::Get().Clear(std::nullopt);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
}

void ShadowMap::Create() {
    _framebuffer = GpuHandle(GpuHandle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    _depth = AttachDepthTexture(_resolution, _resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace Halvex
