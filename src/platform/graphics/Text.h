#pragma once
#include <QFont>
#include <string_view>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

namespace platform {

struct TextExtent {
  int Width;   // advance width of the whole string
  int Height;  // height of the font's character cell
};

// The Qt font for a Font: size in points, its styles, greyscale antialiasing only. A face that is
// not installed is replaced (the Font keeps its name): the digital default face by an installed
// segment font, anything else by the desktop's default font. A scale above 1 gives the font for
// a screen with that many device pixels to a logical one (its point size times the scale).
QFont ToQFont(const Font& font, double scale = 1);

// Text is UTF-8; extents in device pixels at the scale.
TextExtent MeasureText(const Font& font, std::string_view text, double scale = 1);

// Draws the text in the colour with the top-left of its cell at (x, y), blended over the
// bitmap's colour bytes (the bitmap is drawn on as opaque RGB; its alpha bytes do not count).
void DrawText(Bitmap& bitmap, const Font& font, int x, int y, std::string_view text, TColor colour,
              double scale = 1);

}  // namespace platform
