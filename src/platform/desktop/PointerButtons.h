#pragma once
#include <Qt>

namespace platform {

// After a move by the window manager, which takes the pointer, Qt never sees the button's
// release and reports it held until the next click, so a bare move would drag again. The X
// server knows which buttons are down.
Qt::MouseButtons ButtonsHeld(Qt::MouseButtons reported);

}  // namespace platform
