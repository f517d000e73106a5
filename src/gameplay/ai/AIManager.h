#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Halvex {

class AIController;
class Character;

struct AIManagerFields {
    Ref<SceneObject> _aiContainer;
};

/// The pool of AI runners: the one at an index serves that marker of whichever level is active.
class AIManager : public Wired<AIManagerFields> {
public:
    AIController& GetOrCreateAIController(size_t index);
    /// Puts away the runners from that index on, for which the level has no marker.
    void HideFrom(size_t index);
    const std::vector<Ref<AIController>>& AIControllers() const { return _aiControllers; }

    /// Empty when there are no names.
    std::string RandomName() const;
    /// A name that no pooled runner has, if one turns up soon enough.
    std::string RandomUniqueName() const;

    /// The pool's, and then the player's own.
    std::vector<Ref<Character>> AllCharacters() const;
    /// Among the others that are alive.
    Ref<Character> NearestCharacter(const Character& character) const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<AIController>> _aiControllers;
};

}  // namespace Halvex
