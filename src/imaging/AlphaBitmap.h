#pragma once
#include <memory>
#include <string_view>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Text.h"

// Per-pixel alpha work on premultiplied bitmaps, and the countdown text picture.
namespace AlphaBitmap {

// Margin added to the measured text size, and the offset (right and down) of the shadow.
inline constexpr int ShadowOffset = 2;

// The pixel stepper: next column, or column 0 of the next row after the last column.
void NextPixel(int& x, int& y, int width);

// Alpha of each pixel of onBlack from how differently the text came out on the two sheets:
// 255 - (sum of the wrapped colour differences) div 3. Colour bytes stay. Same size required.
void MaskFromDifference(platform::Bitmap& onBlack, const platform::Bitmap& onWhite);

// Gives the target the mask's alpha and premultiplies its colour by it (truncating). Same size.
void ApplyMaskAlpha(platform::Bitmap& target, const platform::Bitmap& mask);

// Whether the alpha of pixel (x, y) is above 155; false for points outside the bitmap.
bool IsOpaqueAt(const platform::Bitmap& bitmap, int x, int y);

// Black for bright colours (2R + 5G + B >= 1024), otherwise white.
platform::TColor ContrastColor(platform::TColor colour);

// The text in the font's colour with its cell at (0, 0), premultiplied, optionally over a soft
// shadow in shadowColour moved ShadowOffset right and down at 175/255 opacity. The picture is the
// measured text size plus ShadowOffset each way, with or without the shadow.
// At a scale other than 1 the picture is for a screen with that many device pixels to a logical
// one: the font, the offset and the shadow's softness grow with the scale.
// The size RenderTextBitmap gives the picture of the text, found without drawing it.
platform::TextExtent TextBitmapSize(std::string_view text, const platform::Font& font,
                                    double scale = 1);

std::unique_ptr<platform::Bitmap> RenderTextBitmap(std::string_view text,
                                                   const platform::Font& font, bool shadow,
                                                   platform::TColor shadowColour, double scale = 1);

}  // namespace AlphaBitmap
