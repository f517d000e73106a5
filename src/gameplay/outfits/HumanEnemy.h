#pragma once

#include "gameplay/outfits/RiggedOutfit.h"

namespace Halvex {

/// An outfit that walks at all but the highest speeds. Runners cannot equip it: a scene has to place it.
class HumanEnemy : public RiggedOutfit {
private:
    void PlayGait(float speed) override;
};

}  // namespace Halvex
