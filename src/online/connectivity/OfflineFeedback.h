#pragma once

namespace Halvex {

/// For a control that needs the network: false, after telling the player so in a toast, when there is none.
bool RequireConnectivity();

}  // namespace Halvex
