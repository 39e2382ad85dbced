#pragma once
#include "platform/desktop/SelectionWatch.h"
#include "platform/desktop/X11.h"

namespace platform {

// Whether a compositing manager runs on the X screen.
class CompositorWatch : public SelectionWatch {
 public:
  CompositorWatch() : SelectionWatch("_NET_WM_CM_S0") {}
  // True also where there is no X server: Wayland and offscreen windows have their alpha shown.
  bool Running() { return !X11Connection() || Owned(); }
};

}  // namespace platform
