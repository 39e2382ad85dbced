#pragma once
#include <xcb/xcb.h>

namespace platform {

// A window still unmapped and unmanaged (no WM_STATE; an iconified one has it): the window manager
// dropped its map request.
bool DroppedByWindowManager(xcb_connection_t* c, xcb_window_t window);

}  // namespace platform
