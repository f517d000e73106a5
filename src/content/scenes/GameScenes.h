#pragma once

namespace Halvex {

class SceneObject;

/// Tells the engine of every scene that the game has.
void RegisterScenes(bool online);

// Each adds one scene's root objects, and stands in the file of that name.
void BuildLoadingScene(SceneObject& scene, bool online);
void BuildMainScene(SceneObject& scene);

}  // namespace Halvex
