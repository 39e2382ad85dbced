#pragma once
#include <QImage>
#include <QRegion>
#include <vector>

namespace platform {

struct FrameChange {
  QRegion region;                 // boxes around the pixels that changed
  std::vector<int> coverageRows;  // rows where a pixel became transparent or stopped being so
};

// Brings `frame` up to `next` (same size), copying only the pixels that differ.
FrameChange CopyChanges(QImage& frame, const QImage& next);

}  // namespace platform
