/*
 * Declares the builder that adds the equipment page.
 */
#pragma once

namespace Halvex {

class SceneObject;

void BuildEquipmentScene(SceneObject& scene);

}  // namespace Halvex
