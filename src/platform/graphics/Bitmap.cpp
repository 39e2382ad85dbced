#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void Bitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Bitmap size must not be negative");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void Bitmap::Fill(TColor colour) {
  const std::uint8_t pixel[4] = {BlueOf(colour), GreenOf(colour), RedOf(colour), 0};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy_n(pixel, 4, pixels_.data() + i);
}

}  // namespace platform
