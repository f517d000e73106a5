#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class ParticleSystem;

/// Where the player's own character starts, and which way it faces.
class PlayerStart : public Component {};

/// Groups the pieces of one stretch of a level.
class LevelSection : public Component {};

struct FinishLineFields {
    Ref<ParticleSystem> _vfx;
};

/// Where a level ends, for the progress bar and the confetti.
class FinishLine : public Wired<FinishLineFields> {
public:
    void PlayVFX() const;
};

/// A level's timer. Runs are not timed, so it hides itself as soon as the game is there.
class LevelTimer : public Component {
private:
    void OnStart() override { StartRoutine(HideRoutine()); }
    Routine HideRoutine();
};

}  // namespace Halvex
