#pragma once
#include <cstdint>

#include "platform/graphics/Bitmap.h"

namespace platform {

// Premultiplied source-over of the whole source with its top-left at (x, y) of the destination,
// scaled by a constant alpha; whatever falls outside the destination is cut off. For each of the
// four bytes: S' = S * k and D = S' + D * (1 - S'.alpha / 255), with k = constantAlpha / 255.
void AlphaBlend(Bitmap& dst, int x, int y, const Bitmap& src, std::uint8_t constantAlpha);

// The same, with only the destination pixels inside `clip` touched. Each pixel's result depends
// on nothing but its own source and destination bytes, so blending a picture part by part gives
// the bytes of blending it whole.
void AlphaBlend(Bitmap& dst, int x, int y, const Bitmap& src, std::uint8_t constantAlpha,
                const PixelRect& clip);

}  // namespace platform
