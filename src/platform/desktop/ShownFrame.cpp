/*
 * Keeps a window's current frame and brings it to the screen in one of two ways. Take() accepts a
 * new bitmap and returns what changed; Repaint() passes that to Qt as logical areas and Paint()
 * draws them, while Put() writes device pixels without a painter. Both ways split an area into the
 * part inside the frame and the rest, which becomes transparent.
 */
#include "platform/desktop/ShownFrame.h"

#include <cmath>
#include <numeric>

#include "platform/desktop/DevicePixels.h"
#include "platform/desktop/FrameOverBackground.h"

namespace platform {

FrameChange ShownFrame::Take(const Bitmap& bitmap, double ratio,
                             const std::vector<PixelRect>* changed, bool& resized) {
  // This only wraps the bitmap's memory, so it is valid no longer than the bitmap; the full
  // replacement below therefore makes a deep copy.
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
  // Every row is listed as changed: a frame three rows high gives 0, 1, 2.
  change.coverageRows.resize(static_cast<std::size_t>(image.height()));
  std::iota(change.coverageRows.begin(), change.coverageRows.end(), 0);
  shape.Resize(image);
  return change;
}

void ShownFrame::Repaint(QWidget& window, const FrameChange& change) const {
  const double ratio = image.devicePixelRatio();
  if (ratio != std::floor(ratio)) {
    // At fractional ratios a logical rectangle's edges fall inside device pixels, and Qt rounds
    // them its own way when it shows the repaint: only a whole repaint is sure to be exact.
    window.update();
    return;
  }
  QRegion logical;
  for (const QRect& r : change.region) logical += ToLogical(r, ratio);
  window.update(logical);
}

void ShownFrame::Paint(QWidget& window, const QRegion& region) const {
  QPainter painter(&window);
  // Source replaces the old pixels, alpha included; the default mode would blend translucent ones
  // over what was there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (image.isNull()) {
    painter.fillRect(window.rect(), Qt::transparent);
    return;
  }
  const double ratio = image.devicePixelRatio();
  // Cancels the painter's own scaling, so coordinates below count device pixels: at ratio 2, pixel
  // 10 becomes logical 5, which lands on device pixel 10.
  painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  for (const QRect& r : region) {
    const QRect device = ToDevice(r, ratio);
    const QRect inside = device & image.rect();
    if (!inside.isEmpty()) painter.drawImage(QRectF(inside), image, QRectF(inside));
    // Past the frame's last device pixel, up to the window's last logical one.
    for (const QRect& rest : QRegion(device) - QRegion(image.rect()))
      painter.fillRect(rest, Qt::transparent);
  }
}

void ShownFrame::Put(WindowPixels& pixels, xcb_connection_t* c, xcb_window_t window,
                     const QRect& device, const QImage* backdrop) const {
  const QRect inside = device & image.rect();
  if (!inside.isEmpty() && backdrop) {
    const QImage shown = FrameOverBackground(image, *backdrop, inside);
    pixels.Put(c, window, shown, shown.rect(), inside.topLeft());
  } else if (!inside.isEmpty()) {
    pixels.Put(c, window, image, inside, inside.topLeft());
  }
  // With a frame 101 pixels wide and an area reaching 102, this clears a strip one pixel wide.
  for (const QRect& rest : QRegion(device) - QRegion(image.rect())) {
    QImage clear(rest.size(), QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    pixels.Put(c, window, clear, clear.rect(), rest.topLeft());
  }
}

}  // namespace platform
