/*
 * Declares the builder that adds the daily reward screens.
 */
#pragma once

namespace Halvex {

class SceneObject;

void BuildDailyRewardScreens(SceneObject& scene);

}  // namespace Halvex
