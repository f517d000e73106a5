/*
 * Moves the listener to the camera in each update, leaving its rotation alone. `AudioSceneDebug`
 * disables its object's listener at creation, if it has one.
 */
#include "gameplay/presentation/AudioListenerObject.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

void AudioListenerObject::OnUpdate() {
    if (_mainCamera) {
        Object().SetPosition(_mainCamera->Position());
    } else {
        Log::Error("No Main Camera passed in as reference on AudioListenerObject script in Main Scene");
    }
}

void AudioSceneDebug::OnCreate() {
    if (auto* listener = Object().Get<AudioListener>()) listener->SetEnabled(false);
}

}  // namespace Halvex
