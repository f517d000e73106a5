/*
 * Plays the game in its window: `main` has the options parsed and passes them to `Play`, which
 * alternates between pumping events and running a frame until a quit is requested.
 */
#include <atomic>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/WindowFrames.h"
#include "base/Log.h"
#include "engine/device/EventPump.h"

namespace Halvex {
namespace {

void Print(const Log::Line& line) {
    const std::string topic = line.Filter.empty() ? "" : "[" + line.Filter + "] ";
    std::fputs(fmt::format("{}: {}{}\n", Log::LevelName(line.Level), topic, line.Text).c_str(), stderr);
}

int Play(const CommandLine& commandLine) {
    std::atomic<bool> faulted = false;
    // Stands before the game, so that faults logged while the game is being built are printed and
    // counted too.
    const Log::Listener console([&faulted](const Log::Line& line) {
        Print(line);
        if (line.Level == Log::Level::Exception) faulted = true;
    });

    Game game(commandLine.Options);
    EventPump events(game.TheEngine());
    WindowFrames frames(game);
    for (events.Pump(); !events.QuitRequested(); events.Pump()) {
        frames.Run();
        // Checked after the frame, so at least one frame has run.
        if (commandLine.ExitWhenLoaded && !game.IsLoading()) return faulted ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Halvex

int main(int argc, char** argv) {
    return Halvex::RunProgram(Halvex::Program::Game, argc, argv, Halvex::Play);
}
