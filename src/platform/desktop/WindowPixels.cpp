/*
 * Copies part of a QImage onto an X window with PutImage requests, cut into bands of rows that fit
 * the server's request limit. The graphics context and the window's depth are kept between calls
 * and made again when another window id comes in. The requests are only queued: nothing here
 * flushes the connection.
 */
#include "platform/desktop/WindowPixels.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/desktop/XReply.h"

namespace platform {

void WindowPixels::Put(xcb_connection_t* c, xcb_window_t window, const QImage& image, QRect area,
                       QPoint at) {
  area &= image.rect();
  if (area.isEmpty()) return;
  if (window != window_) {
    // Qt made the native window anew.
    if (gc_ != XCB_NONE) xcb_free_gc(c, gc_);
    gc_ = xcb_generate_id(c);
    xcb_create_gc(c, gc_, window, 0, nullptr);
    // PutImage in Z format must carry the window's own depth, so the server is asked for it;
    // without a reply 32 is assumed.
    auto geometry = Ask(c, xcb_get_geometry(c, window), xcb_get_geometry_reply);
    depth_ = geometry ? geometry->depth : 32;
    window_ = window;
  }
  // Pixels are native 32-bit words, so their bytes are swapped only where the server's image order
  // differs from this machine's.
  const bool swap = (xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) !=
                    (std::endian::native == std::endian::little);
  const auto rowBytes = static_cast<std::size_t>(area.width()) * 4;
  // The request's length counts 4-byte units, its header 6 of them.
  const std::size_t maxBytes = std::size_t{xcb_get_maximum_request_length(c)} * 4 - 24;
  // With a limit of 65535 units and 300 pixels a row, 262116 / 1200 gives 218 rows, so 500 rows go
  // as 218, 218 and 64.
  const int rowsEach = std::max(1, static_cast<int>(maxBytes / rowBytes));
  std::vector<std::uint32_t> rows;
  for (int top = area.top(); top <= area.bottom(); top += rowsEach) {
    // QRect's bottom() is the last row inside the area, hence the + 1.
    const int height = std::min(rowsEach, area.bottom() + 1 - top);
    rows.resize(static_cast<std::size_t>(area.width()) * height);
    for (int y = 0; y < height; ++y) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(top + y));
      std::uint32_t* out = rows.data() + static_cast<std::size_t>(y) * area.width();
      std::copy_n(line + area.left(), area.width(), out);
      if (swap) {
        std::transform(out, out + area.width(), out,
                       [](std::uint32_t p) { return __builtin_bswap32(p); });
      }
    }
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc_, static_cast<uint16_t>(area.width()),
                  static_cast<uint16_t>(height), static_cast<int16_t>(at.x()),
                  static_cast<int16_t>(at.y() + top - area.top()), 0, depth_,
                  static_cast<uint32_t>(rows.size() * 4),
                  reinterpret_cast<const uint8_t*>(rows.data()));
  }
}

}  // namespace platform
