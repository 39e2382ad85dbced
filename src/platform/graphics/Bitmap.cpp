/*
 * Sizes and fills the single contiguous buffer that row pointers point into, so a resize can leave
 * earlier pointers dangling.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {

void Bitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Bitmap size must not be negative");
  width_ = width;
  height_ = height;
  // Widened before multiplying: 32768 x 16384 x 4 would already overflow an int.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void Bitmap::Fill(TColor colour) {
  const std::uint8_t bytes[4] = {BlueOf(colour), GreenOf(colour), RedOf(colour), 0};
  if (pixels_.empty()) return;
  // One pixel, then the filled part copied onto the rest, doubling each time.
  std::uint8_t* p = pixels_.data();
  std::memcpy(p, bytes, 4);
  for (std::size_t filled = 4; filled < pixels_.size();) {
    // The last copy is cut to what remains: 20 bytes fill as 4, 4, 8, 4.
    const std::size_t n = std::min(filled, pixels_.size() - filled);
    std::memcpy(p + filled, p, n);
    filled += n;
  }
}

}  // namespace platform
