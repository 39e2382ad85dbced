#include "platform/desktop/WindowMapping.h"

#include <cstdlib>

#include "platform/desktop/X11.h"

namespace platform {

bool DroppedByWindowManager(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  const bool unmapped = attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED;
  std::free(attributes);
  const xcb_atom_t wmState = Atom(c, "WM_STATE");
  xcb_get_property_reply_t* state =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 2), nullptr);
  const bool managed = state && state->type == wmState;
  std::free(state);
  return unmapped && !managed;
}

}  // namespace platform
