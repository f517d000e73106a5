#pragma once

#include <map>
#include <span>

#include "engine/render/DrawQueue.h"
#include "engine/render/Environment.h"
#include "engine/render/InstanceBuffers.h"
#include "engine/render/QuadBuffer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"

namespace Halvex {

class Camera;

/// Draws one camera's view: its shadows, solid things, the sky, translucent things, and last the particles.
class ViewPainter {
public:
    ViewPainter();

    /// Gathers the view and draws its shadow map, which leaves that map as the target.
    void Prepare(const Camera& camera, const Lighting& lighting, std::span<Drawable* const> drawables, bool smooth);
    /// Draws the prepared view into the target that is bound.
    void Paint(const Camera& camera);

    const View& CurrentView() const { return _queue.CurrentView(); }

private:
    void PaintShadows();
    void PaintMeshes(DrawQueue::Pass pass);
    void PaintSky(const Camera& camera, const Sky& sky);
    void PaintSprites();

    Shader& SurfaceShader(unsigned features);
    unsigned FeaturesOf(const MeshBatch& batch) const;
    void SetAir(Shader& shader) const;
    void SetLight(Shader& shader) const;

    DrawQueue _queue;
    Lighting _lighting;
    bool _smooth = false;
    float _shadowDistance = 0;

    InstanceBuffers _instances;
    QuadBuffer _sprites;
    ShadowMap _plainShadows;
    ShadowMap _fineShadows;
    /// Null in a view without shadows.
    ShadowMap* _shadows = nullptr;

    std::map<unsigned, Shader> _surfaceShaders;
    Shader _shadowShader{"shadow"};
    Shader _skinnedShadowShader{"shadow", {"SKINNED"}};
    Shader _skyShader{"sky", {"CUBE_FOG"}};
    Shader _backdropShader{"backdrop"};
    Shader _spriteShader{"particle"};
};

}  // namespace Halvex
