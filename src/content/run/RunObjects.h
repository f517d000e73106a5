#pragma once

namespace Halvex {

class SceneObject;

/// The main scene's share of the run: its services, the formation, the player, the cameras and the sun.
void AddRunObjects(SceneObject& scene);
void BuildAudioScene(SceneObject& scene);

}  // namespace Halvex
