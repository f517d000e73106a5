/*
 * Picks the gait by speed: idle up to 0.1, walking up to 20, and running above that.
 */
#include "gameplay/outfits/HumanEnemy.h"

namespace Halvex {
namespace {

constexpr float FastestWalk = 20;

}  // namespace

void HumanEnemy::PlayGait(float speed) {
    if (speed > FastestWalk) {
        Run();
    } else if (speed > IdleSpeed) {
        Walk(speed, FastestWalk);
    } else {
        Idle();
    }
}

}  // namespace Halvex
