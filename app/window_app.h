#pragma once
#include "app/options.h"

namespace mh::app {

// The windowed game: an SDL2 window with an OpenGL 3.3 context, the frame loop driving the world,
// the renderer, and the UI, GUI and developer overlay on top. With --screenshot it renders
// --frames N frames at the fixed --dt and writes the last one as a PNG; with --bench-frames N it
// times N frames of simulation and rendering and prints their median. Returns the exit code.
int runWindowed(const Options& options);

}  // namespace mh::app
