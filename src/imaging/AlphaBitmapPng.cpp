/*
 * Scales a bitmap's colours in place by alpha read from a PNG. The entry points differ in offset,
 * colour type check and the row reader they pass to one shared walk. A second call on the same
 * pixels would scale their colours again.
 */
#include "imaging/AlphaBitmapPng.h"

#include <stdexcept>

namespace AlphaBitmap {
namespace {

using AlphaRow = const std::uint8_t* (platform::PngImage::*)(int) const;

// Walks the PNG's pixels row-major from the top-left, fetching each row's start once.
void ApplyRowAlpha(platform::Bitmap& bitmap, const platform::PngImage& png, int columnOffset,
                   int rowOffset, AlphaRow alphaRow) {
  const int width = png.Width();
  const int height = png.Height();
  // The walk below forms its pointers without further checks, so the whole PNG must fit before the
  // first pixel is written.
  if (columnOffset < 0 || rowOffset < 0 || bitmap.Width() - columnOffset < width ||
      bitmap.Height() - rowOffset < height)
    throw std::invalid_argument("AlphaBitmap: the PNG does not fit the bitmap at that offset");
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* alpha = (png.*alphaRow)(y);
    std::uint8_t* pixel = bitmap.ScanLine(y + rowOffset) + columnOffset * 4;
    for (int x = 0; x < width; ++x, pixel += 4) {
      const std::uint8_t a = alpha[x];
      pixel[3] = a;
      // The division drops the fraction: colour 200 at alpha 128 gives 25600 / 255 = 100. Alpha
      // 255 keeps the colour, and alpha 0 makes it 0.
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(pixel[c] * a / 255);
    }
  }
}

}  // namespace

void ApplyPngAlpha(platform::Bitmap& bitmap, const platform::PngImage& png) {
  ApplyPngAlphaAt(bitmap, png, 0, 0);
}

void ApplyPngAlphaAt(platform::Bitmap& bitmap, const platform::PngImage& png, int columnOffset,
                     int rowOffset) {
  // Tested before the walk, so a refused PNG leaves the bitmap unchanged.
  if (png.ColorType() != 4 && png.ColorType() != 6)
    throw std::invalid_argument("AlphaBitmap::ApplyPngAlpha: the PNG has no alpha channel");
  ApplyRowAlpha(bitmap, png, columnOffset, rowOffset, &platform::PngImage::AlphaScanline);
}

void ApplyPngOpacity(platform::Bitmap& bitmap, const platform::PngImage& png) {
  ApplyRowAlpha(bitmap, png, 0, 0, &platform::PngImage::OpacityScanline);
}

}  // namespace AlphaBitmap
