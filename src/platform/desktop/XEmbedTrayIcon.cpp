#include "platform/desktop/XEmbedTrayIcon.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <cstdlib>

#include "platform/desktop/X11.h"

namespace platform {
namespace {

// The watcher of the extension is a name of the shell's own connection.
bool ItemsHostedByGnomeShell() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* names = bus.interface();
  const QString watcher = names->serviceOwner(QStringLiteral("org.kde.StatusNotifierWatcher"));
  return !watcher.isEmpty() && watcher == names->serviceOwner(QStringLiteral("org.gnome.Shell"));
}

// On GNOME's Wayland session, X clients (through XWayland) keep the items.
bool X11Session() {
  return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland");
}

// The tray's visual has an alpha channel: an icon of that visual is composited over the panel.
bool TrayVisualHasAlpha(xcb_connection_t* c, xcb_window_t tray) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, tray, Atom(c, "_NET_SYSTEM_TRAY_VISUAL"), XCB_ATOM_VISUALID, 0, 1),
      nullptr);
  xcb_visualid_t visual = 0;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
    visual = *static_cast<const xcb_visualid_t*>(xcb_get_property_value(reply));
  }
  std::free(reply);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
    for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
      if (type.data->visual_id == visual) return depth.data->depth == 32;
    }
  }
  return false;
}

// System Tray Protocol: SYSTEM_TRAY_REQUEST_DOCK (0) to the tray's owner.
void RequestDock(xcb_connection_t* c, xcb_window_t tray, xcb_window_t icon) {
  xcb_client_message_event_t message = {};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = tray;
  message.type = Atom(c, "_NET_SYSTEM_TRAY_OPCODE");
  message.data.data32[0] = XCB_CURRENT_TIME;
  message.data.data32[1] = 0;
  message.data.data32[2] = icon;
  xcb_send_event(c, 0, tray, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

}  // namespace

xcb_window_t XEmbedTray(xcb_connection_t* c) {
  const xcb_atom_t selection = Atom(c, "_NET_SYSTEM_TRAY_S0");
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
  std::free(reply);
  return owner;
}

void XEmbedTrayIcon::Show(QSystemTrayIcon& icon) {
  xcb_connection_t* c = X11Connection();
  const xcb_window_t tray = c ? XEmbedTray(c) : xcb_window_t{XCB_WINDOW_NONE};
  if (tray == XCB_WINDOW_NONE || !X11Session() || !ItemsHostedByGnomeShell()) {
    icon.show();
    return;
  }
  auto* shown = new XEmbedTrayIcon(icon, c, tray);
  QObject::connect(&icon, &QObject::destroyed, shown, [shown] { delete shown; });
}

XEmbedTrayIcon::XEmbedTrayIcon(QSystemTrayIcon& icon, xcb_connection_t* c, xcb_window_t tray)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint),
      icon_(icon) {
  // The name by which Qt's X11 platform knows its own tray icon's window: it gives the window
  // the tray's visual and maps it only once the tray has embedded it.
  setObjectName(QStringLiteral("QSystemTrayIconSys"));
  setWindowTitle(QCoreApplication::applicationName());
  // Must be set before the window is made, which then gets the visual with alpha.
  const bool alpha = TrayVisualHasAlpha(c, tray);
  setAttribute(Qt::WA_TranslucentBackground, alpha);
  // The size of Qt's own icon, until the tray gives it the size it shows.
  setMinimumSize(22, 22);
  resize(22, 22);
  const auto window = static_cast<xcb_window_t>(winId());
  if (!alpha) {
    // The panel shows through where the picture is transparent (see paintEvent).
    const uint32_t parentRelative = XCB_BACK_PIXMAP_PARENT_RELATIVE;
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &parentRelative);
  }
  RequestDock(c, tray, window);
  show();
}

void XEmbedTrayIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (testAttribute(Qt::WA_TranslucentBackground)) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  } else {
    // The panel as the server shows it through the window's background, taken before the
    // first picture covers it.
    if (background_.isNull()) background_ = screen()->grabWindow(winId(), 0, 0, width(), height());
    painter.drawPixmap(0, 0, background_);
  }
  icon_.icon().paint(&painter, rect());
}

// As Qt's XEmbed icon: a right press opens the menu at the pointer, then the icon hears of it.
void XEmbedTrayIcon::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->globalPosition().toPoint();
  if (event->button() == Qt::RightButton) {
    if (QMenu* menu = icon_.contextMenu()) menu->popup(at);
    emit icon_.activated(QSystemTrayIcon::Context);
  } else if (event->button() == Qt::LeftButton) {
    emit icon_.activated(QSystemTrayIcon::Trigger);
  } else if (event->button() == Qt::MiddleButton) {
    emit icon_.activated(QSystemTrayIcon::MiddleClick);
  }
}

void XEmbedTrayIcon::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit icon_.activated(QSystemTrayIcon::DoubleClick);
}

bool XEmbedTrayIcon::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), icon_.toolTip(), this);
    return true;
  }
  return QWidget::event(event);
}

}  // namespace platform
