#include "gameplay/run/RunReports.h"

namespace Halvex::RunReports {

void Begun(int) {}

void Completed() {}

void Failed() {}

void Finished(int) {}

void ZoneCompleted(const Asset<MapConfig>&) {}

}  // namespace Halvex::RunReports
