#pragma once

#include <string_view>

namespace Halvex {

class MeshBuilder;

/// White digits, 'x' and '+' with a dark outline: 1 high, centred on the origin and facing -z. Being a mesh, they stay
/// sharp from the far fog to the camera's nose. Other characters leave a gap.
void AddNumerals(MeshBuilder& mesh, std::string_view text);
float NumeralsWidth(std::string_view text);

}  // namespace Halvex
