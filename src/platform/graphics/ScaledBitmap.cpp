/*
 * Resamples through Qt, viewing the bitmap's bytes as a QImage and copying the scaled rows into a
 * new bitmap.
 */
#include "platform/graphics/ScaledBitmap.h"

#include <QImage>
#include <cstring>

namespace platform {

Bitmap ScaledSmooth(const Bitmap& bitmap, int width, int height) {
  Bitmap result(width, height);
  if (bitmap.Width() == 0 || bitmap.Height() == 0 || width == 0 || height == 0) return result;
  // Wraps the pixels without copying, so the bitmap must outlive this view.
  const QImage source(bitmap.Bits(), bitmap.Width(), bitmap.Height(), bitmap.BytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
  // Scaling may change the format; the row copy needs premultiplied four-byte pixels.
  const QImage scaled =
      source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    std::memcpy(result.ScanLine(y), scaled.constScanLine(y),
                static_cast<std::size_t>(result.BytesPerLine()));
  }
  return result;
}

}  // namespace platform
