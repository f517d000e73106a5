#pragma once

namespace Halvex {

class SceneObject;

// Each adds services of the first scene to an object.
void AddAnalyticsServices(SceneObject& object);
/// Only `withEntry` does the game ever go online.
void AddOnlineServices(SceneObject& object, bool withEntry);

}  // namespace Halvex
