/*
 * Turns the command line into one benchmark's options, runs it, and prints its figures. The work
 * happens inside the parse: once the arguments are read, the chosen subcommand's callback makes a
 * temporary folder, measures and prints. A benchmark's exceptions therefore come out of the parse
 * as well, and share the handler for bad arguments.
 */
#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "bench/Benchmarks.h"
#include "content/run/Tuning.h"
#include "support/TemporaryFolder.h"

int main(int argc, char** argv) {
    using namespace Halvex;

    CLI::App program("The benchmarks of Halvex. Each prints one JSON object as its last line.", "halvex-bench");
    program.require_subcommand(1);

    Bench::Options options;
    // The callback runs after this call has returned, so it copies `measure` but refers to
    // `options`, which the parse fills in first.
    const auto add = [&](const std::string& name, const std::string& summary, Json (*measure)(const Bench::Options&)) {
        CLI::App* benchmark = program.add_subcommand(name, summary)->callback([&options, measure] {
            const TemporaryFolder folder;
            options.Folder = folder.Path();
            // The start-up benchmark launches this program and parses its last line, so nothing
            // may be printed after this.
            fmt::print("{}\n", measure(options).Compact());
        });
        return benchmark;
    };

    add("crowd", "The frames of a run with a large crowd, against bare physics and bare drawing", Bench::MeasureCrowd)
        ->add_option("--runners", options.Runners, "The size of the crowd")
        ->check(CLI::Range(1, Tuning::FormationSlots));
    CLI::App* startUp = add("startup",
                            "The time from launch to the home screen, against a bare window, and to restart the "
                            "slowest level",
                            Bench::MeasureStartUp);
    startUp->add_option("--runs", options.Runs, "Launches of the game and of the bare window, in turn")
        ->check(CLI::Range(1, 100));
    // The launches that it times.
    startUp->add_flag("--one-launch", options.OneLaunch)->group("");
    add("server", "Cloud functions and chat with 100 subscribed players", Bench::MeasureServer)
        ->add_option("--seconds", options.Seconds, "How long each measurement runs")
        ->check(CLI::Range(0.1, 600.0));

    try {
        program.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        // Caught first, because a call for help is an exception too and would otherwise be
        // reported as a failure.
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "halvex-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
