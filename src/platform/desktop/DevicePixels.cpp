/*
 * Scales rectangles between device and logical pixels, rounding outwards, so a round trip may
 * return a larger rectangle.
 */
#include "platform/desktop/DevicePixels.h"

#include <cmath>

namespace platform {

QRect ToLogical(const QRect& r, double ratio) {
  const int left = static_cast<int>(std::floor(r.left() / ratio));
  const int top = static_cast<int>(std::floor(r.top() / ratio));
  // QRect's right() is the last pixel inside, hence + 1 and - 1: at ratio 1.5, pixels 1 to 3
  // become 0 to 2.
  return QRect(QPoint(left, top),
               QPoint(static_cast<int>(std::ceil((r.right() + 1) / ratio)) - 1,
                      static_cast<int>(std::ceil((r.bottom() + 1) / ratio)) - 1));
}

QRect ToDevice(const QRect& r, double ratio) {
  const int left = static_cast<int>(std::floor(r.left() * ratio));
  const int top = static_cast<int>(std::floor(r.top() * ratio));
  return QRect(QPoint(left, top),
               QPoint(static_cast<int>(std::ceil((r.right() + 1) * ratio)) - 1,
                      static_cast<int>(std::ceil((r.bottom() + 1) * ratio)) - 1));
}

}  // namespace platform
