/*
 * Exchanges with the X server about a single window: whether it is both unmapped and unmanaged,
 * where it lies on the root, and an event that announces such a place. PlaceOnServer() and
 * TellPlace() share ServerPlace, so a place read by the one can be handed to the other. The two
 * queries wait for their replies.
 */
#include "platform/desktop/WindowMapping.h"

#include <cstdlib>

#include "platform/desktop/X11.h"

namespace platform {

// Both conditions count, since a minimised window can be unmapped too but keeps its WM_STATE.
// Without an attributes reply the result is false.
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

// Geometry gives a position relative to the parent, which may be a window manager's frame, so the
// window's own corner is translated to the root instead.
std::optional<ServerPlace> PlaceOnServer(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, window, RootWindow(c), 0, 0), nullptr);
  std::optional<ServerPlace> place;
  if (geometry && origin) {
    place = ServerPlace{origin->dst_x, origin->dst_y, geometry->width, geometry->height,
                        geometry->border_width};
  }
  std::free(geometry);
  std::free(origin);
  return place;
}

// Moves nothing: it only sends a ConfigureNotify to clients listening for the window's structure
// events.
void TellPlace(xcb_connection_t* c, xcb_window_t window, const ServerPlace& place) {
  xcb_configure_notify_event_t event = {};
  event.response_type = XCB_CONFIGURE_NOTIFY;
  event.event = window;
  event.window = window;
  event.above_sibling = XCB_NONE;
  event.x = static_cast<int16_t>(place.X);
  event.y = static_cast<int16_t>(place.Y);
  event.width = static_cast<uint16_t>(place.Width);
  event.height = static_cast<uint16_t>(place.Height);
  event.border_width = static_cast<uint16_t>(place.Border);
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

}  // namespace platform
