#pragma once

namespace Halvex {
struct MapConfig;
}

/// What the analytics and the publisher are told of a run.
namespace Halvex::RunReports {

void Begun(int levelAttempts);
void Completed();
void Failed();
/// The publisher hears only of runs that end in a fail.
void Finished(int levelAttempts);
void ZoneCompleted(const MapConfig& map);

}  // namespace Halvex::RunReports
