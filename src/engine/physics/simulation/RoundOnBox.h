#pragma once

class btCollisionDispatcher;

namespace Halvex {

/// Has the dispatcher work out the contacts of spheres and capsules with boxes directly. Its general method iterates,
/// which on a floor hundreds of units long is slow and leaves a standing runner adrift, and it trips a runner at the
/// seam between two floors.
void UseExactBoxContacts(btCollisionDispatcher& dispatcher);

}  // namespace Halvex
