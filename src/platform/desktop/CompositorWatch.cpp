/*
 * Tells whether a compositing manager runs by asking the X server who owns the selection
 * _NET_WM_CM_S0, and caches the answer. The first Running() with a connection also subscribes to
 * ownership changes where XFixes is present; from then on nativeEventFilter keeps the cache
 * current and calls OnChanged. Without XFixes the cache holds until ForgetUnlessFollowed drops it.
 */
#include "platform/desktop/CompositorWatch.h"

#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <cstdlib>

#include "platform/desktop/X11.h"

namespace platform {
namespace {

xcb_atom_t CompositorSelection(xcb_connection_t* c) {
  static const xcb_atom_t atom = Atom(c, "_NET_WM_CM_S0");
  return atom;
}

}  // namespace

CompositorWatch::~CompositorWatch() {
  // A nonzero event number doubles as the record that the filter was installed.
  if (xfixesEvent_ != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CompositorWatch::Running() {
  xcb_connection_t* c = X11Connection();
  if (!c) return true;
  if (known_) return running_;
  const xcb_atom_t selection = CompositorSelection(c);
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
  if (xfixesEvent_ == 0 && xfixes != nullptr && xfixes->present) {
    // XFixes expects a client to announce its version before other requests; the reply itself is
    // only freed.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    // Subscribing comes before asking for the owner, so a change between the two still arrives as
    // an event.
    xcb_xfixes_select_selection_input(c, RootWindow(c), selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // The server assigns each extension's first event number at run time.
    xfixesEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  running_ = owner && owner->owner != XCB_NONE;
  known_ = true;
  std::free(owner);
  return running_;
}

void CompositorWatch::ForgetUnlessFollowed() {
  if (xfixesEvent_ == 0) known_ = false;
}

bool CompositorWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks events sent by another client, so it is masked off.
  if ((event->response_type & 0x7f) != xfixesEvent_) return false;
  const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
  xcb_connection_t* c = X11Connection();
  if (c == nullptr || notify->selection != CompositorSelection(c)) return false;
  const bool running = notify->owner != XCB_NONE;
  // One manager replacing another directly leaves the answer as it was, and OnChanged is not
  // called.
  if (known_ && running != running_) {
    running_ = running;
    if (OnChanged) OnChanged();
  }
  return false;  // Qt follows the same selection
}

}  // namespace platform
