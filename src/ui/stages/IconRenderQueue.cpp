/*
 * Holds requests in order and renders the oldest on each update, with one camera and one texture
 * shared by all. `HandleRender` builds the item, frames it, draws it and clears it away within a
 * single call, then hands the picture to the callback. Items thus never share a shot.
 */
#include "ui/stages/IconRenderQueue.h"

#include "core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/cameras/CameraController.h"
#include "gameplay/outfits/HumanoidOutfit.h"

namespace Halvex {

void IconRenderQueue::OnCreate() {
    Service<IconRenderQueue>::Register(this);
}

void IconRenderQueue::OnStart() {
    _holder->SetActive(false);
}

void IconRenderQueue::OnDestroy() {
    Service<IconRenderQueue>::Unregister(this, true);
}

void IconRenderQueue::OnUpdate() {
    if (_queue.empty()) return;
    // Taken off the queue before rendering, so the callback may queue another request without
    // disturbing this one.
    const RenderQueueData oldest = std::move(_queue.front());
    _queue.pop_front();
    HandleRender(oldest);
}

void IconRenderQueue::RenderObject(ObjectTemplate object, Asset<CameraConfig> cameraConfig,
                                   Action<const RenderQueueResult&> result) {
    _queue.push_back({std::move(object), std::move(cameraConfig), std::move(result)});
}

void IconRenderQueue::HandleRender(const RenderQueueData& request) {
    SceneObject& item = request.Item.Instantiate(*_itemHolder);
    // On just for the shot: `Render` draws at once, so the set-up can be switched off straight
    // after.
    _holder->SetActive(true);
    item.SetLocalPosition(Vec3(0));
    const HumanoidOutfit* rig = item.GetInChildren<HumanoidOutfit>();
    // Read after the item is moved to the holder's origin, or the camera would aim at its old
    // place.
    SetCamera(rig ? rig->GetHeadTransform().Position : item.Position(), request.CameraConfig);
    _renderCamera->Camera().Render();
    _holder->SetActive(false);
    item.Destroy();

    // Read back for each request, because the next one draws over the same texture.
    request.Callback({true, _renderTexture->ReadBack()});
    Log::Info("Rendering icon for object {0}", request.Item.Name());
}

void IconRenderQueue::SetCamera(Vec3 target, const Asset<CameraConfig>& cameraConfig) {
    if (!cameraConfig) return Log::Error("No camera config for icon render");
    _renderCamera->SetTargetPosition(target);
    _renderCamera->SetCameraConfig(cameraConfig);
    _renderCamera->SetCameraParameters(*cameraConfig);
    _renderCamera->MoveToFinalPosition(*cameraConfig);
}

}  // namespace Halvex
