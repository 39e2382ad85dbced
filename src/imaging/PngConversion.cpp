#include "imaging/PngConversion.h"

#include "imaging/AlphaBitmapPng.h"

namespace AlphaBitmap {

void PngToPremultipliedBitmap(const platform::PngImage& png, platform::Bitmap& bitmap,
                              platform::TColor fill) {
  bitmap.SetSize(png.Width(), png.Height());
  bitmap.Fill(fill);
  png.Draw(bitmap);
  if (png.ColorType() == 4 || png.ColorType() == 6)
    ApplyPngAlpha(bitmap, png);
  else
    ApplyPngOpacity(bitmap, png);  // without this an RGB or palette picture would be invisible
}

}  // namespace AlphaBitmap
