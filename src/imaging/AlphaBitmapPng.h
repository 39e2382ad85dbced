#pragma once
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/PngImage.h"

namespace AlphaBitmap {

// Gives each pixel of the bitmap the PNG's alpha and premultiplies its colour bytes by it:
// colour = colour * alpha div 255. The bitmap holds the PNG as drawn over a fill, at least the
// PNG's size. Only for PNGs with an alpha channel (colour type 4 or 6).
void ApplyPngAlpha(platform::Bitmap& bitmap, const platform::PngImage& png);

// The same with the PNG's pixel (x, y) on the bitmap's pixel (x + columnOffset, y + rowOffset);
// the walk covers the PNG, and the bitmap must hold it at that place.
void ApplyPngAlphaAt(platform::Bitmap& bitmap, const platform::PngImage& png, int columnOffset,
                     int rowOffset);

// As ApplyPngAlpha for PNGs of any colour type, with the opacity the PNG reader gives every
// pixel: pictures without an alpha channel are opaque except where their tRNS chunk says not.
void ApplyPngOpacity(platform::Bitmap& bitmap, const platform::PngImage& png);

}  // namespace AlphaBitmap
