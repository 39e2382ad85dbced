#include "imaging/PngConversion.h"

#include "imaging/AlphaBitmapPng.h"
#include "platform/storage/DataFolders.h"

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

std::unique_ptr<platform::Bitmap> LoadDoubleSizeBeside(const std::filesystem::path& picture,
                                                       platform::TColor fill) {
  std::filesystem::path path = picture;
  const std::string stem = platform::NameWithoutExtension(picture);
  path.replace_filename(stem + "@2x" + picture.filename().string().substr(stem.size()));
  // A drawing that is there but cannot be looked at (a link loop, say) is loaded all the same,
  // so that the loader reports what is wrong with it.
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) return nullptr;
  platform::PngImage png;
  png.LoadFromFile(path);
  auto bitmap = std::make_unique<platform::Bitmap>();
  PngToPremultipliedBitmap(png, *bitmap, fill);
  return bitmap;
}

}  // namespace AlphaBitmap
