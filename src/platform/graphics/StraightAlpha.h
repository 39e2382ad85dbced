#pragma once
#include <QImage>
#include <cstdint>

#include "platform/graphics/Bitmap.h"

namespace platform {

// The straight colour byte of a premultiplied one: 255 * colour / alpha rounded to the nearest
// integer, an exact half rounded up, in integer arithmetic: (255 * colour + alpha / 2) / alpha,
// both divisions truncating. (Exact halves occur only for even alpha, where alpha / 2 is exact;
// for odd alpha the truncated alpha / 2 still rounds to nearest.) Alpha 0 gives 0, and a colour
// above its alpha, which no premultiplied pixel has, gives 255.
constexpr std::uint8_t Unpremultiply(std::uint8_t colour, std::uint8_t alpha) {
  if (alpha == 0) return 0;
  if (colour >= alpha) return 255;
  return static_cast<std::uint8_t>((255 * colour + alpha / 2) / alpha);
}

// The premultiplied bitmap as a straight-alpha image (Format_ARGB32) by Unpremultiply, the same
// bytes on every processor: Qt's own conversion rounds exact halves differently on different
// processors.
QImage StraightAlphaImage(const Bitmap& bitmap);

}  // namespace platform
