/*
 * Draws a fixed scene in two passes: the figures' depth as the sun sees them, then figures and
 * ground lit through that depth map. Both programs share one vertex shader, which works out each
 * instance's place itself, so nothing is uploaded per instance. The matrices are set once, when
 * the programs are linked in the constructor, which leaves only binds, clears and three draw calls
 * for each drawing.
 */
#include "bench/DrawFloor.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/Window.h"
#include "engine/render/DepthTexture.h"
#include "engine/render/Gpu.h"
#include "engine/render/MeshBuilder.h"

namespace Halvex::Bench {
namespace {

constexpr int ShadowResolution = 1024;
/// These make 600 triangles.
constexpr int Sides = 20;
// The two end bands close to a point and give one triangle per side, the other 14 give two: 20 *
// (14 * 2 + 2) = 600.
constexpr int Rings = 16;

// Figures stand ten to a row: instance 23 is moved to x = 3 * 0.9 - 4 = -1.3 and z = 2 * 0.6 =
// 1.2. The shadow point goes from -1..1 to 0..1, less 0.002 in depth, so that a lit surface does
// not shade itself.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 view, sun;
out vec3 shadowPoint;
out float light;
void main() {
    vec4 world = vec4(position + vec3(float(gl_InstanceID % 10) * 0.9 - 4.0, 0, float(gl_InstanceID / 10) * 0.6), 1);
    gl_Position = view * world;
    shadowPoint = (sun * world).xyz * 0.5 + vec3(0.5, 0.5, 0.498);
    light = max(dot(normal, vec3(-0.4, 0.8, -0.5)), 0.0);
})";

constexpr const char* ShadowSource = "#version 300 es\nvoid main() {}";

constexpr const char* LitSource = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow shadows;
in vec3 shadowPoint;
in float light;
out vec4 result;
void main() { result = vec4(vec3(0.5 + 0.5 * light * texture(shadows, shadowPoint)), 1); })";

SharedMesh BuildFigure() {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= Rings; ++ring) {
        const float angle = Pi * ring / Rings;
        profile.emplace_back(0.3f * std::sin(angle), 0.75f * (1 - std::cos(angle)));
    }
    return MeshBuilder().Sides(Sides).Lathe(profile).Build();
}

Mat4 SunProjection() {
    return glm::orthoLH_NO(-30.0f, 30.0f, -30.0f, 30.0f, -50.0f, 50.0f) *
           glm::mat4_cast(glm::conjugate(Euler(52, 38, 0)));
}

Mat4 EyeProjection() {
    const Vec2 size = Window::Get().PixelSize();
    return glm::perspectiveLH_NO(Radians(58), size.x / size.y, 0.3f, 175.0f) *
           glm::inverse(Pose{{0, 12, -12}, Euler(19, 0, 0)}.Matrix());
}

GpuHandle Link(const char* fragmentSource, const Mat4& view) {
    GpuHandle program(GpuHandle::Kind::Program);
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program.Id(), shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program.Id());
    glUseProgram(program.Id());
    // A failed compile raises no GL error by itself, but it makes the link fail, and then
    // glUseProgram raises one.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the reference shaders do not compile");
    glUniformMatrix4fv(glGetUniformLocation(program.Id(), "view"), 1, GL_FALSE, &view[0][0]);
    glUniformMatrix4fv(glGetUniformLocation(program.Id(), "sun"), 1, GL_FALSE, &SunProjection()[0][0]);
    return program;
}

}  // namespace

// The ground is set at x = 4 because the shader moves instance 0 by -4, which brings it back to x
// = 0.
DrawFloor::DrawFloor(int count)
    : _count(count),
      _figure(BuildFigure()),
      _ground(MeshBuilder().Plane({14, 200}, {{4, 0, 80}}).Build()),
      _shadowProgram(Link(ShadowSource, SunProjection())),
      _litProgram(Link(LitSource, EyeProjection())),
      _shadowFramebuffer(GpuHandle::Kind::Framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Id());
    _shadowMap = AttachDepthTexture(ShadowResolution, ShadowResolution);
    // A sampler2DShadow gives defined results only with this mode on; the linear filter then
    // blends neighbouring comparisons.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void DrawFloor::Draw() const {
    glFrontFace(GL_CW);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Id());
    glViewport(0, 0, ShadowResolution, ShadowResolution);
    Gpu::Get().Clear(std::nullopt);
    DrawMesh(_shadowProgram, *_figure, _count);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Window::Get().Width(), Window::Get().Height());
    Gpu::Get().Clear(Colors::White);
    // The sampler uniform is never set, and so keeps its default, unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Id());
    DrawMesh(_litProgram, *_figure, _count);
    DrawMesh(_litProgram, *_ground, 1);
}

void DrawFloor::DrawMesh(const GpuHandle& program, const Mesh& mesh, int count) const {
    glUseProgram(program.Id());
    mesh.Bind();
    Gpu::Get().DrawTriangles(0, mesh.Indices().size(), count);
}

}  // namespace Halvex::Bench
