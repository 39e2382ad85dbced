/*
 * Checks Qt's report of held buttons against the X server's pointer state, and keeps the report
 * when there is no connection or no answer.
 */
#include "platform/desktop/PointerButtons.h"

#include <cstdlib>

#include "platform/desktop/X11.h"

namespace platform {

Qt::MouseButtons ButtonsHeld(Qt::MouseButtons reported) {
  xcb_connection_t* c = X11Connection();
  if (reported == Qt::NoButton || c == nullptr) return reported;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(c, xcb_query_pointer(c, RootWindow(c)), nullptr);
  if (reply == nullptr) return reported;
  // Built from the server's mask alone: a reported button that is up drops out.
  Qt::MouseButtons held;
  if (reply->mask & XCB_BUTTON_MASK_1) held |= Qt::LeftButton;
  if (reply->mask & XCB_BUTTON_MASK_2) held |= Qt::MiddleButton;
  if (reply->mask & XCB_BUTTON_MASK_3) held |= Qt::RightButton;
  std::free(reply);
  return held;
}

}  // namespace platform
