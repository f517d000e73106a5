/*
 * Appends a new modifier to its animator's list, in order of construction.
 */
#include "engine/animation/PoseModifier.h"

#include "engine/animation/Animator.h"

namespace Halvex {

PoseModifier::PoseModifier(Animator& animator) : _animator(animator) {
    animator._modifiers.emplace_back(this);
}

}  // namespace Halvex
