/*
 * Declares the mail screens' builder; a forward declaration is enough for its reference parameter.
 */
#pragma once

namespace Halvex {

class SceneObject;

void BuildMailScreens(SceneObject& scene);

}  // namespace Halvex
