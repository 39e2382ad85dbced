#pragma once

namespace program {

// Puts the ornament on the desktop and runs it until it ends, or hands over to the ornament
// already running for this user and display. Returns the exit status.
int RunOrnament(int& argc, char** argv);

}  // namespace program
