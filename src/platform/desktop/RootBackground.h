#pragma once
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QImage>
#include <QRect>
#include <functional>

#include "platform/desktop/DesktopWindowPicture.h"

namespace platform {

// What the screen shows where no window is: the root window's background picture, as wallpaper
// setters publish it (_XROOTPMAP_ID), tiled from the screen's corner, else the picture of a
// desktop window that draws the wallpaper itself, else the root's own (_XSETROOT_ID, or its
// background colour). Without a compositor a window blends its own frame over it.
class RootBackground : private QAbstractNativeEventFilter {
 public:
  ~RootBackground() override;
  // The background under the window, of the given size, in screen pixels. The X server is asked
  // again only after Moved() or a change of the wallpaper, so a repaint in place costs nothing.
  const QImage& Under(unsigned int window, QSize size);
  void Moved() { stale_ = true; }
  // The wallpaper changed after Under() was first asked.
  std::function<void()> OnChanged;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  QImage Background(xcb_connection_t* c, QRect area);
  void Changed();

  DesktopWindowPicture desktopWindow_;
  QImage image_;
  bool fromRootPicture_ = false;
  bool stale_ = true;
  bool watching_ = false;
};

}  // namespace platform
