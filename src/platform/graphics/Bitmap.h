#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics/Color.h"

namespace platform {

// A rectangle of pixels: columns Left to Right - 1, rows Top to Bottom - 1.
struct PixelRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Empty() const { return Left >= Right || Top >= Bottom; }
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const PixelRect&) const = default;
};

// A 32-bit bitmap: four bytes a pixel in memory order blue, green, red, alpha;
// rows addressed by index from the top. Rows are contiguous in one buffer, so
// the memory can be viewed as a QImage (ARGB32 on little-endian hosts).
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) { SetSize(width, height); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerLine() const { return width_ * 4; }
  PixelRect Rect() const { return {0, 0, width_, height_}; }

  // New size; every byte of the resized bitmap is 0.
  void SetSize(int width, int height);

  std::uint8_t* ScanLine(int row) {
    return pixels_.data() + static_cast<std::size_t>(row) * BytesPerLine();
  }
  const std::uint8_t* ScanLine(int row) const {
    return pixels_.data() + static_cast<std::size_t>(row) * BytesPerLine();
  }
  std::uint8_t* Bits() { return pixels_.data(); }
  const std::uint8_t* Bits() const { return pixels_.data(); }

  // Solid fill: every pixel takes the colour's blue, green and red; alpha becomes 0.
  void Fill(TColor colour);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
