#pragma once
#include <xcb/xcb.h>

#include <QImage>
#include <QRect>

namespace platform {

// The picture of the desktop window (_NET_WM_WINDOW_TYPE_DESKTOP) in which a file manager draws
// the wallpaper when it puts none on the root. Without a compositor the server keeps no picture
// of a window apart from the screen, where the windows above it cover it; so the desktop window
// is redirected (the server still shows it itself) and read from its own pixmap.
class DesktopWindowPicture {
 public:
  ~DesktopWindowPicture();
  // The desktop window's pixels over an area of the screen (black where it does not reach); a
  // null image when no desktop window is shown under the area.
  QImage Over(xcb_connection_t* c, QRect area);
  // Whether an event tells of a new picture: the desktop window drew itself, or another one now
  // lies under the area last asked for.
  bool Changed(xcb_connection_t* c, const xcb_generic_event_t* event);

 private:
  xcb_window_t Find(xcb_connection_t* c) const;
  void Follow(xcb_connection_t* c, xcb_window_t window);

  QRect area_;
  xcb_window_t window_ = XCB_NONE;
  uint32_t damage_ = 0;
  bool looked_ = false;
};

}  // namespace platform
