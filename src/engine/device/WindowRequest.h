#pragma once

/// What the game asks of SDL for its window, written once so that the bare window that start-up is timed against asks
/// for the same.
namespace Halvex::WindowRequest {

/// For the video driver hint.
const char* DesktopDrivers();
/// An OpenGL ES 3.0 context with 8 bits a colour and a 24-bit depth buffer. Before the window is made.
void AskForGles3();

}  // namespace Halvex::WindowRequest
