#pragma once
#include <xcb/xcb.h>

namespace platform {

// A window's workspaces (virtual desktops), as EWMH has them.

// Asks the window manager to show the mapped window on every workspace: sticky, and on the
// desktop number that stands for all of them, whichever of the two it supports.
void ShowOnAllWorkspaces(xcb_connection_t* c, xcb_window_t window);

// True unless the window manager says the window is on another workspace than the one in view:
// a sticky window, or one on every desktop, is on each.
bool OnWorkspaceInView(xcb_connection_t* c, xcb_window_t window);

// Asks the window manager to move the mapped window to the workspace in view.
void MoveToWorkspaceInView(xcb_connection_t* c, xcb_window_t window);

}  // namespace platform
