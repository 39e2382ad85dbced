/*
 * Brings an old frame up to a new one and reports where they differed. Each band of rows is
 * compared row by row, then tile by tile, and every tile gathers one box for the band. Both images
 * must have the same size and 32 bits a pixel, as neither is checked.
 */
#include "platform/desktop/FrameChanges.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Frames are compared in tiles; each tile that changed adds the box around its changed pixels, so
// stars twinkling far apart repaint (and damage the screen) as small boxes, not as one large one.
constexpr int kTile = 32;

}  // namespace

FrameChange CopyChanges(QImage& frame, const QImage& next) {
  const int width = next.width();
  const int height = next.height();
  // Rounded up: a width of 70 needs 3 tiles, the last 6 pixels wide.
  const int tilesAcross = (width + kTile - 1) / kTile;
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::uint8_t* frameBits = frame.bits();
  const qsizetype frameStride = frame.bytesPerLine();
  FrameChange change;
  std::vector<QRect> boxes;
  for (int bandTop = 0; bandTop < height; bandTop += kTile) {
    boxes.assign(static_cast<std::size_t>(tilesAcross), QRect());
    const int bandBottom = std::min(height, bandTop + kTile);
    for (int y = bandTop; y < bandBottom; ++y) {
      auto* a = reinterpret_cast<std::uint32_t*>(frameBits + y * frameStride);
      const auto* b = reinterpret_cast<const std::uint32_t*>(next.constScanLine(y));
      if (std::memcmp(a, b, rowBytes) == 0) continue;
      bool coverageChanged = false;
      for (int tile = 0; tile < tilesAcross; ++tile) {
        const int x0 = tile * kTile;
        const int x1 = std::min(width, x0 + kTile);
        if (std::memcmp(a + x0, b + x0, static_cast<std::size_t>(x1 - x0) * 4) == 0) continue;
        // Neither scan needs a bound, since memcmp has just found a difference inside this tile.
        int first = x0;
        while (a[first] == b[first]) ++first;
        int last = x1 - 1;
        while (a[last] == b[last]) --last;
        // Only alpha going to or from 0 counts: 0 to 1 does, 128 to 255 does not. This must run
        // before the copy below overwrites the old pixels.
        for (int x = first; x <= last && !coverageChanged; ++x) {
          coverageChanged = ((a[x] >> 24) == 0) != ((b[x] >> 24) == 0);
        }
        std::memcpy(a + first, b + first, static_cast<std::size_t>(last - first + 1) * 4);
        boxes[static_cast<std::size_t>(tile)] |= QRect(first, y, last - first + 1, 1);
      }
      if (coverageChanged) change.coverageRows.push_back(y);
    }
    for (const QRect& box : boxes) {
      if (!box.isNull()) change.region += box;
    }
  }
  return change;
}

}  // namespace platform
