#pragma once
#include <xcb/xcb.h>

#include <optional>

namespace platform {

// A window still unmapped and unmanaged (no WM_STATE; an iconified one has it): the window manager
// dropped its map request.
bool DroppedByWindowManager(xcb_connection_t* c, xcb_window_t window);

struct ServerPlace {
  int X = 0, Y = 0;  // the window's top-left on the root window
  int Width = 0, Height = 0, Border = 0;
};
// Where the X server has the window now.
std::optional<ServerPlace> PlaceOnServer(xcb_connection_t* c, xcb_window_t window);
// Tells the window's own client where it is, as a window manager does when it moves a window
// without resizing it (a synthetic ConfigureNotify in root coordinates, ICCCM 4.1.5).
void TellPlace(xcb_connection_t* c, xcb_window_t window, const ServerPlace& place);

}  // namespace platform
