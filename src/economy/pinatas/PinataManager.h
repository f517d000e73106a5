#pragma once

#include "economy/inventory/IInventory.h"

namespace Halvex {

/// Decides what happens when the player opens a container that they own.
class PinataManager : public Owner {
public:
    /// A pinata that can be upgraded gets that offer first.
    void TryOpenPinata(SharedItem item);
    /// Uses one up, and opens the smash screen.
    void UnlockPinata(SharedItem item);
};

}  // namespace Halvex
