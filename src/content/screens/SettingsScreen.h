#pragma once

namespace Halvex {

class SceneObject;

/// The settings tab with its popups.
void BuildSettingsScreens(SceneObject& scene);

}  // namespace Halvex
