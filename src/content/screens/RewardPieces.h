#pragma once

#include "content/kit/Kit.h"

namespace Halvex {

class UIService;

/// A `RewardBox`.
Kit::Piece RewardSlot();
/// A `ParticleSystem` in its parent's middle that throws stars. `reach` is in world units.
Kit::Piece StarBurst(int count, float reach);
/// The `CurrencyDisplay`, whose counters it hands to the UI service.
Kit::Piece CurrencyBar(UIService& ui);

}  // namespace Halvex
