#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

/// Marks the object from which the game is heard.
class AudioListener : public Component {};

struct AudioListenerObjectFields {
    Ref<SceneObject> _mainCamera;
};

/// Keeps its object, the listener, where the main camera is.
class AudioListenerObject : public Wired<AudioListenerObjectFields> {
private:
    void OnUpdate() override;
};

/// Takes the listener of its object out of use, so that a scene loaded beside the main one brings no second.
class AudioSceneDebug : public Component {
private:
    void OnCreate() override;
};

}  // namespace Halvex
