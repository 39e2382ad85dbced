#pragma once
#include <xcb/xcb.h>

#include <QImage>
#include <QPoint>
#include <QRect>

namespace platform {

// Puts pixels straight onto an X window, with no picture of the window kept on either side: the
// window shows what was put until the next put or an expose.
class WindowPixels {
 public:
  // Puts `area` of `image` (32-bit premultiplied ARGB) at `at` of `window`, in as many requests
  // as the server's request size needs.
  void Put(xcb_connection_t* c, xcb_window_t window, const QImage& image, QRect area, QPoint at);

 private:
  xcb_window_t window_ = XCB_NONE;  // the window the context was made for
  xcb_gcontext_t gc_ = XCB_NONE;
  uint8_t depth_ = 0;
};

}  // namespace platform
