#pragma once
#include <QImage>
#include <QRegion>
#include <vector>

namespace platform {

struct FrameChange {
  QRegion region;                 // boxes around the pixels that changed
  std::vector<int> coverageRows;  // rows where a pixel became transparent or stopped being so
};

// Brings `frame` up to `next` (same size), copying only the pixels that differ. Only the areas
// are compared, where the caller knows the frames may differ; they may overlap.
FrameChange CopyChanges(QImage& frame, const QImage& next, const std::vector<QRect>& areas);

}  // namespace platform
