/*
 * Blends one area of a frame over the same area of a background; the area must lie inside both, as
 * nothing clips it.
 */
#include "platform/desktop/FrameOverBackground.h"

namespace platform {

QImage FrameOverBackground(const QImage& frame, const QImage& background, QRect area) {
  QImage shown(area.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < area.height(); ++y) {
    const auto* f =
        reinterpret_cast<const QRgb*>(frame.constScanLine(area.top() + y)) + area.left();
    const auto* b =
        reinterpret_cast<const QRgb*>(background.constScanLine(area.top() + y)) + area.left();
    auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      const int rest = 255 - qAlpha(f[x]);
      // The front is already multiplied by its alpha, so only the back is scaled: alpha 128, front
      // 100 and back 50 give 100 + 6477 / 255 = 125.
      const auto over = [rest](int front, int back) { return front + (back * rest + 127) / 255; };
      out[x] = qRgba(over(qRed(f[x]), qRed(b[x])), over(qGreen(f[x]), qGreen(b[x])),
                     over(qBlue(f[x]), qBlue(b[x])), 255);
    }
  }
  return shown;
}

}  // namespace platform
