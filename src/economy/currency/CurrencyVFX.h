#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace Halvex {

class ParticleSystem;

struct CurrencyVFXFields {
    /// Its particles have to live for two seconds to be sure to arrive.
    Ref<ParticleSystem> _dooberVFX;
};

/// A pooled flight of coins. They burst from where they were earned, and after a second home in on a counter.
class CurrencyVFX : public Wired<CurrencyVFXFields> {
public:
    /// Returns the number of coins. Each reports its share of `gained` as it arrives, and the flight ends by reporting
    /// `newValue`. Both places are in the world.
    int PlayVFX(int newValue, int gained, Vec3 start, Vec3 target, Action<int> onParticleComplete,
                Action<int> onComplete);

private:
    Routine FlightRoutine(int count, Vec3 target);
    /// Removes the coins that arrive, and returns how many did.
    size_t HomeIn(Vec3 target);

    int _gainedPerParticle = 0;
    int _newValue = 0;
    Action<int> _onParticleComplete;
    Action<int> _onComplete;
};

}  // namespace Halvex
