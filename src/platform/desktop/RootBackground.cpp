#include "platform/desktop/RootBackground.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <bit>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/desktop/X11.h"

namespace platform {
namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Freed = std::unique_ptr<Reply, FreeReply>;

// A reply, with an error (a pixmap freed meanwhile) taken as no reply.
template <typename Reply, typename Cookie>
Freed<Reply> Ask(xcb_connection_t* c, Cookie cookie,
                 Reply* (*read)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
  xcb_generic_error_t* error = nullptr;
  Reply* reply = read(c, cookie, &error);
  std::free(error);
  return Freed<Reply>(reply);
}

xcb_screen_t* Screen(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

std::optional<xcb_pixmap_t> PixmapProperty(xcb_connection_t* c, const char* name) {
  auto reply = Ask(c, xcb_get_property(c, 0, RootWindow(c), Atom(c, name), XCB_ATOM_PIXMAP, 0, 1),
                   xcb_get_property_reply);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return {};
  return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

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
  return 0;
}

// The pixels of an area of a drawable of the root's depth, as 0xffRRGGBB; a null image when the
// server's format is not one of 8 bits a channel in 32-bit pixels.
QImage Pixels(xcb_connection_t* c, xcb_drawable_t drawable, QRect area) {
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
  const auto size = static_cast<std::size_t>(area.width()) * area.height() * 4;
  if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < size) return {};
  const uint8_t* data = xcb_get_image_data(reply.get());
  const bool lsbFirst = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  const auto channel = [](uint32_t pixel, uint32_t mask) {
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

// The picture tiled over the area, as the X server tiles a background pixmap from the root's
// corner; a null image when it is not a picture of the screen's depth.
QImage Tiled(xcb_connection_t* c, xcb_pixmap_t pixmap, QRect area) {
  auto geometry = Ask(c, xcb_get_geometry(c, pixmap), xcb_get_geometry_reply);
  if (!geometry || geometry->depth != Screen(c)->root_depth) return {};
  const QRect whole(0, 0, geometry->width, geometry->height);
  if (whole.contains(area)) return Pixels(c, pixmap, area);
  const QImage tile = Pixels(c, pixmap, whole);
  if (tile.isNull()) return {};
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(
        tile.constScanLine(((area.y() + y) % whole.height() + whole.height()) % whole.height()));
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < area.width(); ++x) {
      line[x] = source[((area.x() + x) % whole.width() + whole.width()) % whole.width()];
    }
  }
  return image;
}

// The root's own background, read from a one-pixel window that shows it (its background is
// its parent's), mapped above all for the moment of one request.
QRgb RootColour(xcb_connection_t* c) {
  const xcb_window_t probe = xcb_generate_id(c);
  const uint32_t values[] = {XCB_BACK_PIXMAP_PARENT_RELATIVE, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, RootWindow(c), 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                    XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(c, probe);
  const QImage pixel = Pixels(c, probe, QRect(0, 0, 1, 1));
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return pixel.isNull() ? qRgb(0, 0, 0) : pixel.pixel(0, 0);
}

QImage Background(xcb_connection_t* c, QRect area) {
  for (const char* name : {"_XROOTPMAP_ID", "_XSETROOT_ID"}) {
    if (const auto pixmap = PixmapProperty(c, name)) {
      QImage image = Tiled(c, *pixmap, area);
      if (!image.isNull()) return image;
    }
  }
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(RootColour(c));
  return image;
}

}  // namespace

RootBackground::~RootBackground() {
  if (watching_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

const QImage& RootBackground::Under(unsigned int window, QSize size) {
  if (!stale_ && image_.size() == size) return image_;
  xcb_connection_t* c = X11Connection();
  if (!c) return image_;
  if (!watching_) {
    // Added to what the program already hears of the root, which Qt set for this connection.
    auto attributes =
        Ask(c, xcb_get_window_attributes(c, RootWindow(c)), xcb_get_window_attributes_reply);
    const uint32_t mask =
        (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, RootWindow(c), XCB_CW_EVENT_MASK, &mask);
    QCoreApplication::instance()->installNativeEventFilter(this);
    watching_ = true;
  }
  auto at = Ask(c, xcb_translate_coordinates(c, window, RootWindow(c), 0, 0),
                xcb_translate_coordinates_reply);
  const QPoint corner = at ? QPoint(at->dst_x, at->dst_y) : QPoint();
  image_ = Background(c, QRect(corner, size));
  stale_ = false;
  return image_;
}

bool RootBackground::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  xcb_connection_t* c = X11Connection();
  if (!c || notify->window != RootWindow(c)) return false;
  static const xcb_atom_t picture = Atom(c, "_XROOTPMAP_ID");
  static const xcb_atom_t setroot = Atom(c, "_XSETROOT_ID");
  if (notify->atom != picture && notify->atom != setroot) return false;
  stale_ = true;
  if (OnChanged) OnChanged();
  return false;  // others may follow the root's properties too
}

}  // namespace platform
