#pragma once
#include <xcb/xcb.h>

namespace platform {

// The X server connection of the application, or nullptr on another platform (Wayland, offscreen).
xcb_connection_t* X11Connection();
xcb_window_t RootWindow(xcb_connection_t* c);
xcb_atom_t Atom(xcb_connection_t* c, const char* name);

}  // namespace platform
