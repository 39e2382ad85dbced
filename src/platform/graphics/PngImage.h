#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/storage/Message.h"

namespace platform {

// Raised for every file that cannot be read as a PNG picture; the message names the file and
// the problem.
class PngError : public UserError {
 public:
  using UserError::UserError;
};

// A PNG picture decoded to 8-bit RGBA, whatever its colour type, bit depth or interlacing.
// Palette, greyscale and tRNS transparency are expanded; 16-bit samples are scaled to 8 bits.
class PngImage {
 public:
  // Decoding stops before allocating anything larger than this: a picture wider or taller than
  // kMaxSide, or of more than kMaxPixels pixels, is refused. No sensible screen is wider than
  // kMaxSide, and a skin that size already costs 80 MiB decoded (5 bytes a pixel); the cap also
  // keeps a forged header from exhausting memory.
  static constexpr int kMaxSide = 4096;
  static constexpr std::int64_t kMaxPixels = std::int64_t{kMaxSide} * kMaxSide;

  // Replaces the picture with the file's. Throws PngError when the file is missing, is a
  // directory, cannot be read, is not a PNG, is damaged or truncated, or is over the cap; the
  // object is then left as it was.
  void LoadFromFile(const std::filesystem::path& path);
  // The same for a PNG held in memory; sourceName stands for the file in error messages.
  void LoadFromMemory(const void* data, std::size_t size, const std::string& sourceName,
                      std::int64_t maxPixels = kMaxPixels);

  bool Empty() const { return width_ == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The colour type of the IHDR chunk: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA.
  int ColorType() const { return colorType_; }
  // The bit depth of the IHDR chunk (1, 2, 4, 8 or 16).
  int BitDepth() const { return bitDepth_; }
  bool Interlaced() const { return interlaced_; }

  // Four bytes a pixel: red, green, blue, alpha, straight (not premultiplied).
  const std::uint8_t* RgbaScanline(int row) const;
  // The alpha channel of a row, one byte a pixel; only for colour types 4 and 6, else nullptr.
  const std::uint8_t* AlphaScanline(int row) const;
  // The opacity of every pixel of a row whatever the colour type: the alpha channel for colour
  // types 4 and 6, the tRNS transparency for the others (255 where it does not apply).
  const std::uint8_t* OpacityScanline(int row) const;

  // Draws the picture at the top-left of a bitmap at least its size that already holds a fill:
  // opaque pixels take the picture's colour, transparent ones keep the fill, partly transparent
  // ones blend the picture's colour over the fill by its alpha, rounded to nearest:
  // (c*a + fill*(255-a) + 127) / 255. The bitmap's alpha bytes are left as they are.
  void Draw(Bitmap& target) const;

 private:
  friend struct PngLoader;
  struct FreeDeleter {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  using Buffer = std::unique_ptr<std::uint8_t[], FreeDeleter>;

  int width_ = 0;
  int height_ = 0;
  int colorType_ = 0;
  int bitDepth_ = 0;
  bool interlaced_ = false;
  Buffer rgba_;
  Buffer opacity_;
};

}  // namespace platform
