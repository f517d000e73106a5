/*
 * Paints one camera's view in two steps. `Prepare` picks the shadow map, lets the visible
 * drawables fill the queue, uploads the instances and paints the shadows; `Paint` then clears the
 * target and draws meshes, sky and sprites from that queue. The lighting, the shadow map and the
 * smoothness chosen in `Prepare` are kept for `Paint`, so the two have to come in pairs. Painting
 * shadows binds another framebuffer and viewport, so the camera's target has to be bound between
 * the two.
 */
#include "engine/render/ViewPainter.h"

#include <GLES3/gl3.h>

#include "engine/device/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {
namespace {

/// The surface shader is compiled for just the features that a batch needs, each one a bit.
enum Feature : unsigned { Skinned = 1, Textured = 2, Glossy = 4, Shadowed = 8, Fine = 16, SkyFog = 32 };
// The define at index n belongs to the bit 1 << n, so this order has to match `Feature`.
constexpr std::array FeatureDefines{"SKINNED", "TEXTURED", "GLOSSY", "SHADOWED", "FINE", "CUBE_FOG"};

constexpr int ShadowUnit = 1;
constexpr int PlainShadowResolution = 1024;
constexpr int FineShadowResolution = 2048;
constexpr float PlainDetail = 0.35f;
constexpr float FineDetail = 0.8f;
constexpr float NoFogDistance = 1e6f;
/// What ambient light and a full sun add up to on a surface that faces the sun.
constexpr float FullLight = 1.03f;

Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

/// The plane over the target, from 0 to 1 each way, that tells how far above the horizon each point looks.
Vec3 ElevationPlane(const Camera& camera, const View& view) {
    // A point (u, v) of the target looks along ((2u - 1) * half.x, (2v - 1) * half.y, 1) in the
    // eye's space. Its dot product with the world's up is the plane's x * u + y * v + z. For a
    // level camera with a half height of 0.5, the plane is (0, 1, -0.5): -0.5 at the bottom, 0 at
    // the horizon and 0.5 at the top.
    const Vec3 up = glm::conjugate(view.Eye.Rotation) * Axis::Up;
    // Parallel rays all look the same way, so the slope vanishes and only the constant up.z
    // remains.
    const Vec2 half = camera.Orthographic ? Vec2(0) : camera.HalfExtent(1);
    const Vec2 slope = Vec2(up) * half * Vec2(1, view.UpsideDown ? -1 : 1);
    return {slope * 2.0f, up.z - slope.x - slope.y};
}

}  // namespace

// A shadow map gets its GPU memory when it is first drawn into, so a size that is never used costs
// next to nothing.
ViewPainter::ViewPainter()
    : _sprites(sizeof(SpriteVertex), {{3, offsetof(SpriteVertex, Position)},
                                      {2, offsetof(SpriteVertex, Uv)},
                                      {4, offsetof(SpriteVertex, Color), VertexAttribute::Format::Bytes}}),
      _plainShadows(PlainShadowResolution),
      _fineShadows(FineShadowResolution) {}

void ViewPainter::Prepare(const Camera& camera, const Lighting& lighting, std::span<Drawable* const> drawables,
                          bool smooth) {
    const View view = camera.DrawnView();
    _lighting = lighting;
    _smooth = smooth;
    _shadowDistance = camera.ShadowDistance;
    _shadows = !lighting.Sun.Shadows ? nullptr : smooth ? &_fineShadows : &_plainShadows;
    // The fit comes before the queue begins, because the queue is given the projection that
    // results from it.
    if (_shadows) _shadows->Fit(camera, view.Eye, lighting.Sun.Direction);

    _queue.Begin(view, smooth ? FineDetail : PlainDetail,
                 _shadows ? std::optional(_shadows->Projection()) : std::nullopt);
    for (const Drawable* drawable : drawables) {
        if (view.ShowsLayer(drawable->Object().Layer())) Guarded([&] { drawable->Submit(_queue); });
    }
    _queue.End();

    // Both the shadows and `Paint` draw from these instances, so they are uploaded before either.
    _instances.Upload(_queue);
    if (_shadows) PaintShadows();
}

void ViewPainter::Paint(const Camera& camera) {
    const Sky* sky = camera.Clear == ClearMode::Sky ? _lighting.Environment.Sky.get() : nullptr;
    // A camera that asks for a sky where the lighting has none is cleared to its background color
    // instead.
    const bool clearsColor = !sky && camera.Clear != ClearMode::DepthOnly;
    Gpu::Get().Clear(clearsColor ? std::optional(camera.Background) : std::nullopt);
    // Turning the picture upside down reverses the winding of every triangle, so the front face
    // turns with it.
    glFrontFace(CurrentView().UpsideDown ? GL_CCW : GL_CW);
    if (_shadows) _shadows->Bind(ShadowUnit);

    // Opaque meshes fill the depth first, so that the sky is drawn only where nothing covers it.
    // What is translucent follows, to blend over both.
    PaintMeshes(DrawQueue::Opaque);
    if (sky) PaintSky(camera, *sky);
    PaintMeshes(DrawQueue::Translucent);
    PaintSprites();
}

void ViewPainter::PaintShadows() {
    _shadows->BeginDrawing();
    // The shadow map is never drawn upside down, and the last `Paint` may have left the other
    // winding set.
    glFrontFace(GL_CW);
    for (const MeshBatch& batch : _queue.Batches(DrawQueue::Shadow)) {
        Shader& shader = batch.Skinned ? _skinnedShadowShader : _shadowShader;
        shader.Use();
        shader.Set("_ViewProjection", _shadows->Projection());
        shader.Set("_Skeletons", InstanceBuffers::SkeletonUnit);
        // This is the same sway that `PaintMeshes` sets, so that a shadow moves along with its
        // surface.
        shader.Set("_Sway", Vec4(batch.Material->Sway, Clock::Time()));
        Gpu::Get().Apply({Blending::Opaque, DepthMode::TestAndWrite, !batch.Material->DoubleSided});
        _instances.Draw(batch);
    }
}

void ViewPainter::PaintMeshes(DrawQueue::Pass pass) {
    const DepthMode depth = pass == DrawQueue::Opaque ? DepthMode::TestAndWrite : DepthMode::Test;
    const Shader* current = nullptr;
    for (const MeshBatch& batch : _queue.Batches(pass)) {
        Shader& shader = SurfaceShader(FeaturesOf(batch));
        // What holds for the whole view is set only when the shader changes. Starting from null
        // makes the first batch set it too, since a program keeps the values of the view it drew
        // before.
        if (std::exchange(current, &shader) != &shader) {
            shader.Use();
            SetAir(shader);
            SetLight(shader);
        }
        const Material& material = *batch.Material;
        shader.Set("_Color", material.Color);
        shader.Set("_Alpha", material.Alpha);
        // Packs the gloss, then 1 for unlit, then 1 for opaque: a lit, translucent material with a
        // gloss of 0.5 gives (0.5, 0, 0).
        shader.Set("_Finish", Vec3(material.Gloss, !material.Lit, material.Blend == Blending::Opaque));
        shader.Set("_Sway", Vec4(material.Sway, Clock::Time()));
        if (material.Texture) material.Texture->Bind();
        Gpu::Get().Apply({material.Blend, depth, !material.DoubleSided});
        _instances.Draw(batch);
    }
}

void ViewPainter::PaintSky(const Camera& camera, const Sky& sky) {
    _skyShader.Use();
    SetAir(_skyShader);
    _skyShader.Set("_ElevationPlane", ElevationPlane(camera, CurrentView()));
    Gpu::Get().Apply({Blending::Opaque, DepthMode::Test});
    Gpu::Get().DrawCover();
    // The backdrop is blended over the gradient, and left out of a parallel view, which looks in
    // one direction everywhere.
    if (!sky.Backdrop || camera.Orthographic) return;

    _backdropShader.Use();
    _backdropShader.Set("_ViewProjection", CurrentView().ViewProjection);
    Gpu::Get().Apply({Blending::Translucent, DepthMode::Test});
    sky.Backdrop->Bind();
    Gpu::Get().DrawTriangles(0, sky.Backdrop->Indices().size());
}

void ViewPainter::PaintSprites() {
    for (const auto& [texture, vertices] : _queue.SpriteBatches()) {
        // A trail asks for its list of vertices even when it has no points, so a batch may be
        // empty.
        if (vertices.empty()) continue;
        _spriteShader.Use();
        SetAir(_spriteShader);
        texture->Bind();
        Gpu::Get().Apply({Blending::Translucent, DepthMode::Test});
        _sprites.Upload(vertices);
        // Each sprite takes four vertices, so 8 of them draw 2 sprites.
        _sprites.Draw(0, vertices.size() / 4);
    }
}

// Makes a variant when its features are first asked for: 5 is `Skinned` and `Glossy`, so it gets
// SKINNED and GLOSSY. `PaintMeshes` tells variants apart by address, so each has to stay where it
// is while others are added.
Shader& ViewPainter::SurfaceShader(unsigned features) {
    if (const auto known = _surfaceShaders.find(features); known != _surfaceShaders.end()) return known->second;
    std::vector<std::string> defines;
    for (size_t bit = 0; bit < FeatureDefines.size(); ++bit) {
        if (features >> bit & 1) defines.emplace_back(FeatureDefines[bit]);
    }
    return _surfaceShaders.try_emplace(features, "surface", std::move(defines)).first->second;
}

// A lit, untextured material with a gloss of 0.5 that receives shadows yields 4 in a plain
// picture, and 4 + 8 + 16 = 28 in a smooth one, given a sun with shadows and no fog from the sky.
unsigned ViewPainter::FeaturesOf(const MeshBatch& batch) const {
    const Material& material = *batch.Material;
    const Environment& environment = _lighting.Environment;
    unsigned features = 0;
    if (batch.Skinned) features |= Skinned;
    if (material.Texture) features |= Textured;
    if (material.Lit && material.Gloss > 0) features |= Glossy;
    // A plain picture has shadows only on matt surfaces, such as the ground: on small shiny ones they cost the most and
    // show the least.
    if (_shadows && material.Lit && material.ReceivesShadows && (_smooth || material.Gloss == 0)) features |= Shadowed;
    // Without gloss or shadows the bit is left out, so that smooth and plain pictures share one
    // variant.
    if (_smooth && (features & (Glossy | Shadowed))) features |= Fine;
    if (environment.Fog.FromSky && environment.Sky) features |= SkyFog;
    return features;
}

void ViewPainter::SetAir(Shader& shader) const {
    const Fog& fog = _lighting.Environment.Fog;
    const View& view = CurrentView();
    const Vec3 forward = view.Eye.Rotation * Axis::Forward;
    shader.Set("_ViewProjection", view.ViewProjection);
    // The dot product of this plane with a point is its depth ahead of the eye. Looking along (0,
    // 0, 1) from z = -10 gives (0, 0, 1, 10), and a point at z = 5 is 15 away.
    shader.Set("_DepthPlane", Vec4(forward, -glm::dot(forward, view.Eye.Position)));

    const float start = fog.Enabled ? fog.Start : NoFogDistance;
    // The second number is the reciprocal of the fog's length: from 20 to 120 it is 0.01. The
    // lower bound keeps an end at or before the start from dividing by zero or turning the sign.
    shader.Set("_FogRange", Vec2(start, 1 / std::max(fog.End - fog.Start, 0.01f)));
    shader.Set("_GradientFogColorHigh", Rgb(fog.High));
    shader.Set("_GradientFogColorLow", Rgb(fog.Low));
    shader.Set("_GradientFogCenter", fog.Center);
    shader.Set("_VerticalFogStart", fog.VerticalStart);
    shader.Set("_VerticalFogDistance", fog.Enabled ? fog.VerticalDistance : 0);
    if (const Sky* sky = _lighting.Environment.Sky.get()) {
        shader.Set("_SkyZenith", Rgb(sky->Zenith));
        shader.Set("_SkyHorizon", Rgb(sky->Horizon));
    }
}

void ViewPainter::SetLight(Shader& shader) const {
    const auto& [sun, environment] = _lighting;
    const Vec3 ambient = Rgb(environment.Ambient);
    shader.Set("_Eye", CurrentView().Eye.Position);
    shader.Set("_Ambient", ambient);
    shader.Set("_ToSun", -Normalized(sun.Direction));
    // The sun adds only what the ambient light leaves over. With a white sun and an ambient of 0.4
    // that is 0.63, and the two reach 1.03 at an intensity of 1. A channel whose ambient is
    // already brighter gets 0, not a negative light.
    shader.Set("_SunColor", glm::max(Rgb(sun.Color) * FullLight - ambient, 0.0f) * sun.Intensity);
    shader.Set("_Reflection", environment.Reflections ? Rgb(environment.Reflections->Horizon) : Vec3(1));
    shader.Set("_Skeletons", InstanceBuffers::SkeletonUnit);
    // `FeaturesOf` leaves `Shadowed` out when there is no shadow map, so the remaining uniforms
    // are not needed.
    if (!_shadows) return;

    shader.Set("_ShadowMap", ShadowUnit);
    shader.Set("_ShadowProjection", _shadows->Projection());
    shader.Set("_Shadow", Vec3(sun.ShadowStrength, _shadowDistance, _shadows->TexelSize()));
}

}  // namespace Halvex
