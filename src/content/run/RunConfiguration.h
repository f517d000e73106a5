#pragma once

namespace Halvex {

struct ConfigFinderFields;

/// The tuning of the run, its templates and its maps.
void AddRunConfiguration(ConfigFinderFields& assets);

}  // namespace Halvex
