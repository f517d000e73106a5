#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class Camera;
class HalvexProfile;
class Outfit;
class Texture;

struct AvatarGeneratorCameraFields {
    Ref<Camera> _camera;
};

/// The camera that takes avatars, into a render texture of its own.
class AvatarGeneratorCamera : public Wired<AvatarGeneratorCameraFields> {
public:
    /// Puts the camera on a sphere round the target, looking at it.
    void SetTarget(Vec3 target, float radius, float polar, float elevation);

    Halvex::Camera& Camera() const { return *_camera; }
};

struct AvatarQueueItem {
    std::shared_ptr<Halvex::HalvexProfile> HalvexProfile;
    Action<const std::shared_ptr<Texture>&> OnRenderComplete;
};

struct AvatarGeneratorFields {
    /// The stage, which is switched on only while the camera renders.
    Ref<SceneObject> _holder;
    Ref<SceneObject> _characterHolder;
    Ref<AvatarGeneratorCamera> _avatarCamera;
};

/// Takes portraits of players' equipped characters, one at a time and in the order asked for.
class AvatarGenerator : public Wired<AvatarGeneratorFields> {
public:
    void AddToRenderQueue(std::shared_ptr<HalvexProfile> halvexProfile,
                          Action<const std::shared_ptr<Texture>&> onRenderComplete);
    void RenderAvatar(AvatarQueueItem item);
    bool IsRendering() const { return _isRendering; }

    /// An id that is no catalog character leaves the stage empty.
    void CreateCharacter(const std::string& characterItemID);
    void ClearCharacterHolder();

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine RenderRoutine(AvatarQueueItem item);
    void FrameCharacter();

    std::deque<AvatarQueueItem> _renderQueue;
    Ref<Outfit> _currentOutfit;
    bool _isRendering = false;
};

}  // namespace Halvex
