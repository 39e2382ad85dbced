#include "platform/graphics/Bitmap.h"

#include <cstring>
#include <stdexcept>

namespace platform {

void Bitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Bitmap size must not be negative");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void Bitmap::Fill(TColor colour) {
  const std::uint8_t bytes[4] = {BlueOf(colour), GreenOf(colour), RedOf(colour), 0};
  std::uint32_t pixel;
  std::memcpy(&pixel, bytes, 4);
  // Whole pixels at a time: the compiler turns this into wide stores.
  std::uint8_t* p = pixels_.data();
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(p + i, &pixel, 4);
}

}  // namespace platform
