#pragma once
#include "program/CommandLine.h"

// The ornament's frame written to a PNG file, for people drawing skins and for tests: no window,
// no tray, no display needed.
namespace program {

// Writes the frame asked for, drawn by the ornament's own code on the offscreen platform.
// Returns the exit status: 0, or 2 after a one-line message on standard error for a value that
// cannot be used or a skin that cannot be read.
int RenderFrame(int argc, char** argv, const FrameRequest& request);

}  // namespace program
