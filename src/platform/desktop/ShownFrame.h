#pragma once
#include <QImage>
#include <QRect>
#include <vector>

#include "platform/desktop/FrameChanges.h"
#include "platform/desktop/InputShape.h"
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
};

}  // namespace platform
