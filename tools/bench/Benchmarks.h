#pragma once

#include <filesystem>

#include "base/Json.h"

// Each benchmark stands in a file of its own, and gives its figures as one JSON object.
namespace Halvex::Bench {

struct Options {
    /// How long each measurement runs.
    double Seconds = 3;
    int Runners = 150;
    /// Launches of each program that is timed from its start.
    int Runs = 5;
    /// For one of those launches: the game, timed to its home screen in its own process.
    bool OneLaunch = false;
    /// Empty at the start, and removed at the end.
    std::filesystem::path Folder;
};

Json MeasureCrowd(const Options& options);
Json MeasureServer(const Options& options);
Json MeasureStartUp(const Options& options);

}  // namespace Halvex::Bench
