#pragma once

namespace Halvex {

class SceneObject;

/// The social page with its two tabs, and the screens that those hold.
void BuildSocialScreens(SceneObject& scene);

}  // namespace Halvex
