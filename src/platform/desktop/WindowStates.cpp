/*
 * Changes a window's states by two routes: a client message sent to the root window, or a direct
 * edit of the _NET_WM_STATE property. The message only asks, and the window manager decides; the
 * edit reads the list, alters one atom and writes the whole list back. Both routes flush, so the
 * change leaves at once.
 */
#include "platform/desktop/WindowStates.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/desktop/X11.h"

namespace platform {

void SendToWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type,
                         std::array<uint32_t, 5> data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(c, type);
  std::copy(data.begin(), data.end(), message.data.data32);
  // The window manager selects substructure redirect on the root, so this mask is what brings the
  // event to it.
  xcb_send_event(c, 0, RootWindow(c),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

void RequestWmState(xcb_connection_t* c, xcb_window_t window, bool add, xcb_atom_t first,
                    xcb_atom_t second) {
  // _NET_WM_STATE_ADD or _REMOVE, the states, and 1: from a normal application.
  SendToWindowManager(c, window, "_NET_WM_STATE", {add ? 1u : 0u, first, second, 1, 0});
}

void SetWithdrawnWmState(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state, bool on) {
  const xcb_atom_t property = Atom(c, "_NET_WM_STATE");
  std::vector<xcb_atom_t> atoms;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
  // A window without the property answers with format 0, which leaves the list empty.
  if (reply && reply->format == 32) {
    const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    atoms.assign(begin, begin + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  // Erasing first keeps the atom from appearing twice when it is already set.
  std::erase(atoms, state);
  if (on) atoms.push_back(state);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
  xcb_flush(c);
}

}  // namespace platform
