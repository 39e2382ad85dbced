#pragma once
#include <QDBusServiceWatcher>
#include <QObject>
#include <QSystemTrayIcon>

#include "platform/desktop/SelectionWatch.h"

namespace platform {

// Qt picks the kind of its tray icon once, when the first icon is made: an item for the
// StatusNotifierWatcher on the session bus if one is there then, else an XEmbed icon. A panel
// that comes later, as at login, and hosts only items never shows that icon. This item fills
// in: it registers with every watcher that appears while no XEmbed tray is there, goes when
// one comes (Qt's icon shows there), and passes the host's clicks on to the icon as Qt's own
// item does. It lives as the icon's child, and is
// not made where the icon is an item already (Qt's, or the platform theme's, as on Plasma 6).
class LateTrayItem : public QObject {
 public:
  static void Follow(QSystemTrayIcon& icon);

 private:
  explicit LateTrayItem(QSystemTrayIcon& icon);
  void Offer();
  void Withdraw();

  QSystemTrayIcon& icon_;
  QDBusServiceWatcher watcher_;
  const QString service_;
  bool exported_ = false;                             // object and name on the bus
  SelectionWatch xembedTray_{"_NET_SYSTEM_TRAY_S0"};  // its owner shows Qt's own icon
};

}  // namespace platform
