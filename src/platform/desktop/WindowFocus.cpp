/*
 * Finds the server's time and asks for the focus by whichever route is open. RequestFocus() looks
 * in the root's _NET_SUPPORTED list on each call, then either messages the window manager or sets
 * the input focus directly. ServerTime() uses a private connection, and its result fits the time
 * that RequestFocus() takes.
 */
#include "platform/desktop/WindowFocus.h"

#include <cstdlib>
#include <memory>

#include "platform/desktop/WindowStates.h"
#include "platform/desktop/X11.h"

namespace platform {
namespace {

bool WindowManagerActivates(xcb_connection_t* c) {
  const xcb_atom_t wanted = Atom(c, "_NET_ACTIVE_WINDOW");
  // The length is in 32-bit units, so up to 4096 atoms are read. A missing property counts as no
  // support.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, RootWindow(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
      nullptr);
  bool found = false;
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
  }
  std::free(reply);
  return found;
}

}  // namespace

xcb_timestamp_t ServerTime() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even when it fails, and that has to be disconnected too, so the
  // guard comes before the error check.
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closed(c, xcb_disconnect);
  if (xcb_connection_has_error(c)) return XCB_CURRENT_TIME;
  const xcb_window_t window = xcb_generate_id(c);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, RootWindow(c), 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  // Appending nothing changes nothing, yet the server reports it with its time.
  xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  // Waiting for an event does not send buffered requests; without this flush the loop could wait
  // forever.
  xcb_flush(c);
  xcb_timestamp_t time = XCB_CURRENT_TIME;
  // A broken connection yields null, which ends the loop with the time still at CurrentTime.
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
    if (property) time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
    std::free(event);
    if (property) break;
  }
  return time;
}

void RequestFocus(xcb_connection_t* c, xcb_window_t window, xcb_timestamp_t time) {
  if (WindowManagerActivates(c)) {
    // No window of ours has the focus now.
    SendToWindowManager(c, window, "_NET_ACTIVE_WINDOW", {1, time, XCB_WINDOW_NONE, 0, 0});
    return;
  }
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, time);
  xcb_flush(c);
}

}  // namespace platform
