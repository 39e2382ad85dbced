/*
 * Answers from a cached flag whether the selection has an owner. The first Owned() with an X
 * connection resolves the atom, subscribes to XFixes events where the server has them and queries
 * the owner; from then on nativeEventFilter updates the flag. Without XFixes the flag stands until
 * ForgetUnlessFollowed() clears it.
 */
#include "platform/desktop/SelectionWatch.h"

#include <xcb/xfixes.h>

#include <QCoreApplication>
#include <cstdlib>

#include "platform/desktop/X11.h"

namespace platform {

SelectionWatch::~SelectionWatch() {
  if (xfixesEvent_ != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool SelectionWatch::Owned() {
  xcb_connection_t* c = X11Connection();
  if (!c) return false;
  if (known_) return owned_;
  if (atom_ == XCB_NONE) atom_ = Atom(c, selection_);
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
  if (xfixesEvent_ == 0 && xfixes != nullptr && xfixes->present) {
    // XFixes wants a client to announce its version before other requests; the answer itself is
    // not used.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    // Subscribed before the owner is queried, so a change between the two requests still arrives
    // as an event.
    xcb_xfixes_select_selection_input(c, RootWindow(c), atom_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xfixesEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom_), nullptr);
  owned_ = owner && owner->owner != XCB_NONE;
  known_ = true;
  std::free(owner);
  return owned_;
}

void SelectionWatch::ForgetUnlessFollowed() {
  if (xfixesEvent_ == 0) known_ = false;
}

bool SelectionWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != xfixesEvent_) return false;
  const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
  if (notify->selection != atom_) return false;
  const bool owned = notify->owner != XCB_NONE;
  // One owner replacing another leaves the flag as it was, so OnChanged is not called for it.
  if (known_ && owned != owned_) {
    owned_ = owned;
    if (OnChanged) OnChanged();
  }
  return false;  // others (Qt too) may follow the same selection
}

}  // namespace platform
