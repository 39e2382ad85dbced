#include "platform/desktop/ShownFrame.h"

#include <numeric>

namespace platform {

FrameChange ShownFrame::Take(const Bitmap& bitmap, double ratio,
                             const std::vector<PixelRect>* changed, bool& resized) {
  const QImage next(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                    QImage::Format_ARGB32_Premultiplied);
  FrameChange change;
  resized = image.size() != next.size() || image.devicePixelRatio() != ratio;
  if (!resized) {
    areas.clear();
    if (changed) {
      for (const PixelRect& r : *changed) areas.emplace_back(r.Left, r.Top, r.Width(), r.Height());
    } else {
      areas.push_back(next.rect());
    }
    change = CopyChanges(image, next, areas);
    shape.UpdateRows(image, change.coverageRows);
    return change;
  }
  image = next.copy();
  image.setDevicePixelRatio(ratio);
  change.region = QRegion(image.rect());
  change.coverageRows.resize(static_cast<std::size_t>(image.height()));
  std::iota(change.coverageRows.begin(), change.coverageRows.end(), 0);
  shape.Resize(image);
  return change;
}

}  // namespace platform
