#pragma once

#include <string>
#include <vector>

#include "route/Route.h"

namespace Halvex {

class Tester;

/// Few frames make a replay cheap, and the run is the same at any rate.
inline constexpr int RouteFrameRate = 20;

/// The names of the levels that ship, in the order in which they are played.
std::vector<std::string> ShippedLevelNames();
int ShippedLevelCount();
/// The way to win the level with that number, which may count on past the last.
Route RouteThrough(int level);
/// Taps Play and steers until the run is won or lost, with every move that many seconds late.
void PlayRoute(Tester& game, const Route& route, float lateness = 0);

}  // namespace Halvex
