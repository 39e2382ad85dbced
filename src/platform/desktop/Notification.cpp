/*
 * Sends a desktop notification over the session bus without waiting for a reply; with no bus
 * connected it does nothing.
 */
#include "platform/desktop/Notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace platform {

void Notify(const QString& summary) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"),
      QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  // The types must match the method's signature: 0u replaces no earlier notification, -1 leaves
  // the timeout to the server.
  call << QStringLiteral("Glimmerpine") << 0u << QStringLiteral("glimmerpine") << summary
       << QString() << QStringList() << QVariantMap() << -1;
  bus.send(call);
}

}  // namespace platform
