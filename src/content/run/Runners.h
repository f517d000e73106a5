#pragma once

namespace Halvex {

class SceneObject;

/// A pooled runner: an `AIController` with its `Character` as a child.
void BuildAIRunner(SceneObject& object);
/// The player's own character, which rides a cloud beside the crowd and carries its flag.
void BuildPlayerCharacter(SceneObject& object);

}  // namespace Halvex
