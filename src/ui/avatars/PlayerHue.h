#pragma once

#include <string_view>

namespace Halvex {

/// From 0 to 1, and the same on every device. It depends on the id's first and eighth characters; one that a short id
/// lacks counts as 0.
double PlayerHue(std::string_view masterPlayerID);

}  // namespace Halvex
