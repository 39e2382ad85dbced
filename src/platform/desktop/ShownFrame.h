#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/desktop/FrameChanges.h"
#include "platform/desktop/InputShape.h"
#include "platform/desktop/WindowPixels.h"
#include "platform/graphics/Bitmap.h"

namespace platform {

// The frame a window shows, in device pixels, with what follows its alpha.
struct ShownFrame {
  QImage image;
  std::vector<QRect> areas;  // where the next frame is compared
  InputShape shape;

  // Takes `bitmap`, `ratio` device pixels to a logical one, as the new frame. Of a frame of the
  // same size and ratio only `changed` (the whole frame when absent) is compared; any other is
  // new in full, and `resized` is set.
  FrameChange Take(const Bitmap& bitmap, double ratio, const std::vector<PixelRect>* changed,
                   bool& resized);
  // Asks `window` to repaint where `change` says the frame changed.
  void Repaint(QWidget& window, const FrameChange& change) const;
  // Paints the frame into `region` of `window`, each frame pixel onto one device pixel.
  void Paint(QWidget& window, const QRegion& region) const;
  // Puts the frame's pixels in `device` straight onto the X window, transparent past the frame;
  // over `backdrop`, when given, as the window's picture without a compositor.
  void Put(WindowPixels& pixels, xcb_connection_t* c, xcb_window_t window, const QRect& device,
           const QImage* backdrop) const;
};

}  // namespace platform
