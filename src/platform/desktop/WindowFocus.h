#pragma once
#include <xcb/xcb.h>

namespace platform {

// The X server's clock now, read on a connection of its own (a property change's event carries
// it; the application's connection hands its events to Qt); 0 (CurrentTime) when none answers.
xcb_timestamp_t ServerTime();

// Asks for the keyboard focus for a mapped window: from the window manager, as an application
// asks (_NET_ACTIVE_WINDOW, source 1) at `time`, or from the X server where no window manager
// takes that request.
void RequestFocus(xcb_connection_t* c, xcb_window_t window, xcb_timestamp_t time);

}  // namespace platform
