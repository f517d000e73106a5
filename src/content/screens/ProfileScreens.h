#pragma once

namespace Halvex {

class SceneObject;

/// The profile popup, and the popups that invite, report, block and remove players.
void BuildProfileScreens(SceneObject& scene);

}  // namespace Halvex
