#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/device/WindowRequest.h"

// The floor that the game's start-up is measured against: the window that the game opens, with the same OpenGL ES 3
// context, cleared and shown once, and nothing else. It prints, as JSON, the steady clock's nanoseconds when that frame
// has been drawn.
int main(int argc, char** argv) {
    CLI::App program("A bare window, drawn once: the floor for the game's start-up.", "halvex-bare-window");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    }

    SDL_SetHint(SDL_HINT_VIDEODRIVER, Halvex::WindowRequest::DesktopDrivers());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "halvex-bare-window: there is no display to open a window on (%s)\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    Halvex::WindowRequest::AskForGles3();
    SDL_Window* window = SDL_CreateWindow("Halvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "halvex-bare-window: OpenGL ES 3 is not available (%s)\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(1);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    const auto drawn = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("{\"drawn_ns\": %lld}\n", static_cast<long long>(std::chrono::nanoseconds(drawn).count()));

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
