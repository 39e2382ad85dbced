/*
 * Copies the part of the desktop window that lies under a screen area, and tells when that picture
 * may have changed. The first Over() searches for the window and Follow() redirects it and
 * attaches a damage object; each Over() then reads the window's current pixmap. Changed() is fed X
 * events and reacts to that damage, or to a new client list by searching again. While window_ is
 * none there is nothing to copy and damage_ has no meaning.
 */
#include "platform/desktop/DesktopWindowPicture.h"

#include <xcb/composite.h>
#include <xcb/damage.h>

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/desktop/DrawablePixels.h"
#include "platform/desktop/X11.h"
#include "platform/desktop/XReply.h"

namespace platform {
namespace {

// Both extensions must be asked for their version once before their first use.
bool ExtensionsReady(xcb_connection_t* c) {
  // Asked once per process; the first answer is kept for later calls.
  static const bool ready = [c] {
    // Presence is tested first, because xcb shuts the connection down when a request uses an
    // extension the server lacks.
    if (!xcb_get_extension_data(c, &xcb_composite_id)->present ||
        !xcb_get_extension_data(c, &xcb_damage_id)->present) {
      return false;
    }
    auto composite =
        Ask(c, xcb_composite_query_version(c, 0, 2), xcb_composite_query_version_reply);
    auto damage = Ask(c, xcb_damage_query_version(c, 1, 1), xcb_damage_query_version_reply);
    return composite && damage;
  }();
  return ready;
}

// The window's place and size on the screen, if it is shown.
std::optional<QRect> ShownRect(xcb_connection_t* c, xcb_window_t window) {
  auto attributes = Ask(c, xcb_get_window_attributes(c, window), xcb_get_window_attributes_reply);
  auto geometry = Ask(c, xcb_get_geometry(c, window), xcb_get_geometry_reply);
  // The geometry's own position is relative to the parent, which may be a window manager's frame,
  // so the origin is translated to the root window.
  auto at = Ask(c, xcb_translate_coordinates(c, window, RootWindow(c), 0, 0),
                xcb_translate_coordinates_reply);
  // A window can vanish between these requests; a missing reply then counts as not shown.
  if (!attributes || !geometry || !at || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
    return {};
  }
  return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
}

}  // namespace

DesktopWindowPicture::~DesktopWindowPicture() {
  if (!window_) return;
  // Following no window destroys the damage object and undoes the redirection.
  if (xcb_connection_t* c = X11Connection()) Follow(c, XCB_NONE);
}

// The first shown window of the window manager's list that says it is the desktop and lies
// under the area's centre.
xcb_window_t DesktopWindowPicture::Find(xcb_connection_t* c) const {
  // The length is in 32-bit units, so at most 4096 windows are read.
  auto list = Ask(
      c,
      xcb_get_property(c, 0, RootWindow(c), Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096),
      xcb_get_property_reply);
  if (!list || list->format != 32) return XCB_NONE;
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
  const int count = xcb_get_property_value_length(list.get()) / 4;
  static const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE");
  static const xcb_atom_t desktop = Atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
  std::vector<xcb_get_property_cookie_t> types;
  for (int i = 0; i < count; ++i) {
    // All requests go out before the first reply is awaited, so a long list costs about one round
    // trip instead of one for each window.
    types.push_back(xcb_get_property(c, 0, windows[i], type, XCB_ATOM_ATOM, 0, 32));
  }
  xcb_window_t found = XCB_NONE;
  for (int i = 0; i < count; ++i) {
    auto reply = Ask(c, types[i], xcb_get_property_reply);  // every cookie is read
    if (found || !reply || reply->format != 32) continue;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    // A window may list several types in order of preference; the desktop type counts at any
    // place.
    if (std::find(atoms, atoms + n, desktop) == atoms + n) continue;
    const auto rect = ShownRect(c, windows[i]);
    if (rect && rect->contains(area_.center())) found = windows[i];
  }
  return found;
}

// Redirected, the desktop window keeps its own picture, and its damage tells when it draws.
void DesktopWindowPicture::Follow(xcb_connection_t* c, xcb_window_t window) {
  // Returning here keeps the existing redirection and damage object when a search finds the same
  // window again.
  if (window == window_) return;
  if (window_) {
    xcb_damage_destroy(c, damage_);
    xcb_composite_unredirect_window(c, window_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    window_ = XCB_NONE;
  }
  if (window && ExtensionsReady(c)) {
    // The checked form brings a refusal back here, for instance when the window has just gone;
    // window_ then stays none.
    const auto redirect =
        xcb_composite_redirect_window_checked(c, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    if (xcb_generic_error_t* error = xcb_request_check(c, redirect)) {
      std::free(error);
    } else {
      window_ = window;
      damage_ = xcb_generate_id(c);
      xcb_damage_create(c, damage_, window_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    }
  }
  xcb_flush(c);
}

QImage DesktopWindowPicture::Over(xcb_connection_t* c, QRect area) {
  area_ = area;
  // The search happens once even if it finds nothing. Calling again with another area does not
  // repeat it; only a changed client list does, through Changed().
  if (!looked_) {
    Follow(c, Find(c));
    looked_ = true;
  }
  if (!window_) return {};
  const auto rect = ShownRect(c, window_);
  // The window may have been hidden or moved since it was found. It is still followed, so a later
  // call can succeed.
  if (!rect || !rect->contains(area.center())) return {};
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  const QRect part = area.intersected(*rect);
  // The pixmap is named anew on each call, since the window gets another one when it is resized or
  // mapped again.
  const auto named = xcb_composite_name_window_pixmap_checked(c, window_, pixmap);
  xcb_generic_error_t* error = xcb_request_check(c, named);
  if (error) {
    std::free(error);
    return {};
  }
  // The pixmap starts at the window's corner, so screen coordinates are shifted: with the window
  // at (100, 50), a part at (300, 250) is read from (200, 200).
  const QImage pixels = DrawablePixels(c, pixmap, part.translated(-rect->topLeft()));
  // This gives up only the name; the window keeps its contents.
  xcb_free_pixmap(c, pixmap);
  xcb_flush(c);
  if (pixels.isNull()) return {};
  if (part == area) return pixels;
  // The area reaches past the window, and what lies outside stays black. With the area's left edge
  // at 90 and the window's at 100, the pixels are drawn from x = 10.
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter(&image).drawImage(part.topLeft() - area.topLeft(), pixels);
  return image;
}

bool DesktopWindowPicture::Changed(xcb_connection_t* c, const xcb_generic_event_t* event) {
  const uint8_t type = event->response_type & 0x7f;
  if (window_ && ExtensionsReady(c) &&
      type == xcb_get_extension_data(c, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY) {
    const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    if (notify->damage != damage_) return false;
    // Heard once until subtracted.
    xcb_damage_subtract(c, damage_, XCB_NONE, XCB_NONE);
    xcb_flush(c);
    return true;
  }
  // Before the first Over() there is no area to search under, so list changes are ignored.
  if (type != XCB_PROPERTY_NOTIFY || !looked_) return false;
  static const xcb_atom_t clients = Atom(c, "_NET_CLIENT_LIST");
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (notify->window != RootWindow(c) || notify->atom != clients) return false;
  const xcb_window_t before = window_;
  Follow(c, Find(c));
  // A new client list matters only if it leads to another window, or to none.
  return window_ != before;
}

}  // namespace platform
