#include "platform/graphics/StraightAlpha.h"

namespace platform {

QImage StraightAlphaImage(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* from = bitmap.ScanLine(y);
    // Format_ARGB32 keeps a pixel as one 32-bit word: blue, green, red, alpha in memory on
    // little-endian hosts, the bitmap's own order.
    std::uint8_t* to = image.scanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x, from += 4, to += 4) {
      const std::uint8_t alpha = from[3];
      for (int c = 0; c < 3; ++c) to[c] = Unpremultiply(from[c], alpha);
      to[3] = alpha;
    }
  }
  return image;
}

}  // namespace platform
