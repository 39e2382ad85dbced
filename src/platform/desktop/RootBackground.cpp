#include "platform/desktop/RootBackground.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <optional>

#include "platform/desktop/DrawablePixels.h"
#include "platform/desktop/X11.h"
#include "platform/desktop/XReply.h"

namespace platform {
namespace {

xcb_screen_t* Screen(xcb_connection_t* c) {
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

std::optional<xcb_pixmap_t> PixmapProperty(xcb_connection_t* c, const char* name) {
  auto reply = Ask(c, xcb_get_property(c, 0, RootWindow(c), Atom(c, name), XCB_ATOM_PIXMAP, 0, 1),
                   xcb_get_property_reply);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return {};
  return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

// The picture tiled over the area, as the X server tiles a background pixmap from the root's
// corner; a null image when it is not a picture of the screen's depth.
QImage Tiled(xcb_connection_t* c, xcb_pixmap_t pixmap, QRect area) {
  auto geometry = Ask(c, xcb_get_geometry(c, pixmap), xcb_get_geometry_reply);
  if (!geometry || geometry->depth != Screen(c)->root_depth) return {};
  const QRect whole(0, 0, geometry->width, geometry->height);
  if (whole.contains(area)) return DrawablePixels(c, pixmap, area);
  const QImage tile = DrawablePixels(c, pixmap, whole);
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
  const QImage pixel = DrawablePixels(c, probe, QRect(0, 0, 1, 1));
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return pixel.isNull() ? qRgb(0, 0, 0) : pixel.pixel(0, 0);
}

}  // namespace

// Where a root picture is published, it is the wallpaper; else a desktop window that covers the
// root shows it; else the root's own, a picture or a colour.
QImage RootBackground::Background(xcb_connection_t* c, QRect area) {
  fromRootPicture_ = false;
  if (const auto pixmap = PixmapProperty(c, "_XROOTPMAP_ID")) {
    QImage image = Tiled(c, *pixmap, area);
    fromRootPicture_ = !image.isNull();
    if (fromRootPicture_) return image;
  }
  QImage image = desktopWindow_.Over(c, area);
  if (!image.isNull()) return image;
  if (const auto pixmap = PixmapProperty(c, "_XSETROOT_ID")) {
    image = Tiled(c, *pixmap, area);
    if (!image.isNull()) return image;
  }
  image = QImage(area.size(), QImage::Format_RGB32);
  image.fill(RootColour(c));
  return image;
}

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
  xcb_connection_t* c = X11Connection();
  if (!c) return false;
  // Others may follow the same events: each is passed on.
  if (desktopWindow_.Changed(c, event)) {
    if (!fromRootPicture_) Changed();
    return false;
  }
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (notify->window != RootWindow(c)) return false;
  static const xcb_atom_t picture = Atom(c, "_XROOTPMAP_ID");
  static const xcb_atom_t setroot = Atom(c, "_XSETROOT_ID");
  if (notify->atom == picture || notify->atom == setroot) Changed();
  return false;
}

void RootBackground::Changed() {
  stale_ = true;
  if (OnChanged) OnChanged();
}

}  // namespace platform
