#pragma once
#include <xcb/xcb.h>

#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

namespace platform {

// The owner of the screen's XEmbed system tray, or XCB_WINDOW_NONE.
xcb_window_t XEmbedTray(xcb_connection_t* c);

// Qt's tray icon is a StatusNotifierItem wherever a watcher is on the session bus. GNOME's
// AppIndicator extension opens an item's menu at a single left click and activates it only at
// a double click; the XEmbed tray that GNOME also has on X11 hands an embedded icon the click
// itself. There this icon shows in the tray in place of Qt's, and passes its clicks on to Qt's
// icon as Qt's own XEmbed icon does.
class XEmbedTrayIcon : public QWidget {
 public:
  // Shows Qt's icon, or this one in its place where the item's host would be GNOME's.
  static void Show(QSystemTrayIcon& icon);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  bool event(QEvent*) override;

 private:
  XEmbedTrayIcon(QSystemTrayIcon& icon, xcb_connection_t* c, xcb_window_t tray);

  QSystemTrayIcon& icon_;
  QPixmap background_;  // under the icon, where the tray's visual has no alpha
};

}  // namespace platform
