/*
 * Loads each route file named on the command line, works out its touches again and writes it back
 * in place.
 */
#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "base/Files.h"
#include "route/Route.h"

namespace Halvex {
namespace {

// The file is replaced only after Record has succeeded, so a route that cannot be steered leaves
// it as it was.
void Rerecord(const std::string& file) {
    auto route = LoadDataFile<Route>(file);
    try {
        route.Record();
    } catch (const std::range_error& error) {
        // Record knows only the waypoint, so the file's name is added here.
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
    if (!ReplaceFile(file, route.FileText())) throw std::runtime_error(file + " cannot be written");
}

}  // namespace
}  // namespace Halvex

int main(int argc, char** argv) {
    CLI::App program("Rewrites the touches of route files from their waypoints.", "halvex-route");
    std::vector<std::string> files;
    program.add_option("files", files, "Route files, such as those in tests/routes")->required();

    try {
        program.parse(argc, argv);
        // The first failure ends the loop; files before it stay rewritten.
        for (const std::string& file : files) Halvex::Rerecord(file);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        // Must come before the general handler, which would otherwise catch the request for help
        // as an error.
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "halvex-route: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
