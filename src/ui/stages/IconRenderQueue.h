#pragma once

#include <deque>
#include <memory>

#include "base/Math.h"
#include "core/config/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace Halvex {

class CameraController;
class RenderTexture;
class Texture;
struct CameraConfig;

struct RenderQueueResult {
    bool Success = false;
    std::shared_ptr<Halvex::Texture> Texture;
};

struct RenderQueueData {
    ObjectTemplate Item;
    Asset<Halvex::CameraConfig> CameraConfig;
    Action<const RenderQueueResult&> Callback;
};

struct IconRenderQueueFields {
    /// The whole set-up, which is switched on only while rendering.
    Ref<SceneObject> _holder;
    Ref<SceneObject> _itemHolder;
    Ref<CameraController> _renderCamera;
    std::shared_ptr<RenderTexture> _renderTexture;
};

/// Turns objects into still pictures, one a frame.
class IconRenderQueue : public Wired<IconRenderQueueFields> {
public:
    /// A rig is framed by its head, anything else by its origin.
    void RenderObject(ObjectTemplate object, Asset<CameraConfig> cameraConfig, Action<const RenderQueueResult&> result);
    bool IsRendering() const { return !_queue.empty(); }

    /// Without a config the camera stays where it is.
    void SetCamera(Vec3 target, const Asset<CameraConfig>& cameraConfig);
    void HandleRender(const RenderQueueData& request);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::deque<RenderQueueData> _queue;
};

}  // namespace Halvex
