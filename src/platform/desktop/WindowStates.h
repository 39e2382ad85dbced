#pragma once
#include <xcb/xcb.h>

#include <array>

namespace platform {

// The window manager's states of a window (_NET_WM_STATE), as EWMH has them: a mapped window asks
// the window manager by a message; a withdrawn one holds them in its property, which the window
// manager reads when it maps the window.
// A request to the window manager about a mapped window, as a client message to the root.
void SendToWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type,
                         std::array<uint32_t, 5> data);
void RequestWmState(xcb_connection_t* c, xcb_window_t window, bool add, xcb_atom_t first,
                    xcb_atom_t second = XCB_ATOM_NONE);
void SetWithdrawnWmState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state, bool on);

}  // namespace platform
