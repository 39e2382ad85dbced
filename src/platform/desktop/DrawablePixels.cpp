/*
 * Fetches an area of a drawable from the X server and converts it to a Qt image. The root visual
 * supplies the colour masks and the server's pixmap formats the bits per pixel; both are checked
 * before the request, because the conversion reads four bytes for each pixel. Each pixel is
 * assembled in the server's byte order, then split by the masks.
 */
#include "platform/desktop/DrawablePixels.h"

#include <bit>

#include "platform/desktop/XReply.h"

namespace platform {
namespace {

xcb_screen_t* Screen(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

// The screen names its root visual only by id; the masks are in the visual's entry under one of
// the depths.
const xcb_visualtype_t* RootVisual(xcb_connection_t* c) {
  xcb_screen_t* screen = Screen(c);
  for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
    for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
         xcb_visualtype_next(&visual)) {
      if (visual.data->visual_id == screen->root_visual) return visual.data;
    }
  }
  return nullptr;
}

int BitsPerPixel(xcb_connection_t* c, uint8_t depth) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
       xcb_format_next(&format)) {
    if (format.data->depth == depth) return format.data->bits_per_pixel;
  }
  // A depth without a format gives 0, which fails the caller's test for 32.
  return 0;
}

}  // namespace

QImage DrawablePixels(xcb_connection_t* c, xcb_drawable_t drawable, QRect area) {
  const xcb_visualtype_t* visual = RootVisual(c);
  if (!visual || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
      BitsPerPixel(c, Screen(c)->root_depth) != 32) {
    return {};
  }
  auto reply =
      Ask(c,
          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<int16_t>(area.x()),
                        static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                        static_cast<uint16_t>(area.height()), ~0u),
          xcb_get_image_reply);
  // Pixels of 32 bits leave no padding at the end of a row, so width * 4 is the row length here
  // and in the loop below.
  const auto size = static_cast<std::size_t>(area.width()) * area.height() * 4;
  if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < size) return {};
  const uint8_t* data = xcb_get_image_data(reply.get());
  const bool lsbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  const auto channel = [](uint32_t pixel, uint32_t mask) {
    // With mask 0x00ff0000 the shift is 16, so pixel 0x00336699 gives 0x33.
    return static_cast<int>((pixel & mask) >> std::countr_zero(mask)) & 0xff;
  };
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      const uint8_t* p = data + (static_cast<std::size_t>(y) * area.width() + x) * 4;
      const uint32_t pixel = lsbFirst ? p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24
                                      : uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
      line[x] = qRgb(channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                     channel(pixel, visual->blue_mask));
    }
  }
  return image;
}

}  // namespace platform
