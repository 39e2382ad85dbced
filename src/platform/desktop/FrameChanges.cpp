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

namespace {

// Compares and copies one area, tile by tile.
void CopyArea(QImage& frame, const QImage& next, const QRect& area, FrameChange& change) {
  const int tilesAcross = (area.width() + kTile - 1) / kTile;
  std::uint8_t* frameBits = frame.bits();
  const qsizetype frameStride = frame.bytesPerLine();
  const auto rowBytes = static_cast<std::size_t>(area.width()) * 4;
  std::vector<QRect> boxes;
  for (int bandTop = area.top(); bandTop <= area.bottom(); bandTop += kTile) {
    boxes.assign(static_cast<std::size_t>(tilesAcross), QRect());
    const int bandBottom = std::min(area.bottom() + 1, bandTop + kTile);
    for (int y = bandTop; y < bandBottom; ++y) {
      auto* a = reinterpret_cast<std::uint32_t*>(frameBits + y * frameStride);
      const auto* b = reinterpret_cast<const std::uint32_t*>(next.constScanLine(y));
      if (std::memcmp(a + area.left(), b + area.left(), rowBytes) == 0) continue;
      bool coverageChanged = false;
      for (int tile = 0; tile < tilesAcross; ++tile) {
        const int x0 = area.left() + tile * kTile;
        const int x1 = std::min(area.right() + 1, x0 + kTile);
        if (std::memcmp(a + x0, b + x0, static_cast<std::size_t>(x1 - x0) * 4) == 0) continue;
        int first = x0;
        while (a[first] == b[first]) ++first;
        int last = x1 - 1;
        while (a[last] == b[last]) --last;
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
}

}  // namespace

FrameChange CopyChanges(QImage& frame, const QImage& next, const std::vector<QRect>& areas) {
  FrameChange change;
  for (const QRect& area : areas) {
    const QRect inside = area & next.rect();
    if (!inside.isEmpty()) CopyArea(frame, next, inside, change);
  }
  // Overlapping areas may name a row twice.
  std::sort(change.coverageRows.begin(), change.coverageRows.end());
  change.coverageRows.erase(std::unique(change.coverageRows.begin(), change.coverageRows.end()),
                            change.coverageRows.end());
  return change;
}

}  // namespace platform
