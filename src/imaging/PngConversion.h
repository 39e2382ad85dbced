#pragma once
#include <filesystem>
#include <memory>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/PngImage.h"

namespace AlphaBitmap {

// Makes the bitmap the PNG's size and the premultiplied form of the picture: filled with the
// fill colour, the PNG drawn over it (partly transparent pixels blended over the fill), then
// alpha applied. A PNG with an alpha channel (colour type 4 or 6) takes its alpha from it; any
// other is opaque except where its tRNS chunk makes pixels transparent.
void PngToPremultipliedBitmap(const platform::PngImage& png, platform::Bitmap& bitmap,
                              platform::TColor fill);

// The drawing for HiDPI screens beside a picture file (NAME@2x.png beside NAME.png), converted
// as above; null when there is none. Throws when it is there but cannot be read.
std::unique_ptr<platform::Bitmap> LoadDoubleSizeBeside(const std::filesystem::path& picture,
                                                       platform::TColor fill);

}  // namespace AlphaBitmap
