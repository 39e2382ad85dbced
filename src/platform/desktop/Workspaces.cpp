/*
 * Asks the window manager to place a window on workspaces, and reads back where it stands.
 * Requests go out through WindowStates as client messages, while answers come from properties of
 * the window and of the root. A request returns before the window manager has acted, so a check
 * made right after it may still see the old desktop.
 */
#include "platform/desktop/Workspaces.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/desktop/WindowStates.h"
#include "platform/desktop/X11.h"

namespace platform {
namespace {

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;

// Gives the property's first 32-bit value, or nothing when the request fails, the property is
// missing or it has another type.
std::optional<uint32_t> CardinalProperty(xcb_connection_t* c, xcb_window_t window,
                                         const char* name) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, Atom(c, name), XCB_ATOM_CARDINAL, 0, 1), nullptr);
  std::optional<uint32_t> value;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
    value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  return value;
}

bool HasWmState(xcb_connection_t* c, xcb_window_t window, const char* state) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 1024), nullptr);
  bool found = false;
  if (reply && reply->format == 32) {
    const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const auto* end = begin + xcb_get_property_value_length(reply) / 4;
    // The value's length is in bytes, so dividing by 4 gives the number of atoms to search.
    found = std::find(begin, end, Atom(c, state)) != end;
  }
  std::free(reply);
  return found;
}

// 1: the request comes from a normal application.
void RequestDesktop(xcb_connection_t* c, xcb_window_t window, uint32_t desktop) {
  SendToWindowManager(c, window, "_NET_WM_DESKTOP", {desktop, 1, 0, 0, 0});
}

}  // namespace

void ShowOnAllWorkspaces(xcb_connection_t* c, xcb_window_t window) {
  RequestWmState(c, window, true, Atom(c, "_NET_WM_STATE_STICKY"));
  RequestDesktop(c, window, kAllDesktops);
}

// Sticky counts whatever desktop the window manager reports: muffin keeps 0 for a sticky window.
bool OnWorkspaceInView(xcb_connection_t* c, xcb_window_t window) {
  if (HasWmState(c, window, "_NET_WM_STATE_STICKY")) return true;
  const auto desktop = CardinalProperty(c, window, "_NET_WM_DESKTOP");
  const auto current = CardinalProperty(c, RootWindow(c), "_NET_CURRENT_DESKTOP");
  // With desktop 0 in view, a window on 2 gives false and one on 0xFFFFFFFF true. A property that
  // can't be read also counts as in view.
  return !desktop || !current || *desktop == kAllDesktops || *desktop == *current;
}

void MoveToWorkspaceInView(xcb_connection_t* c, xcb_window_t window) {
  // Without a readable current desktop no request is sent, and the window stays where it is.
  if (const auto current = CardinalProperty(c, RootWindow(c), "_NET_CURRENT_DESKTOP")) {
    RequestDesktop(c, window, *current);
  }
}

}  // namespace platform
