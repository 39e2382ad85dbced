#include "platform/desktop/LateTrayItem.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QIcon>
#include <QImage>
#include <QMenu>

namespace platform::tray {

// One picture of the icon: ARGB, each pixel's bytes in that order whatever the CPU.
struct Pixmap {
  int width = 0;
  int height = 0;
  QByteArray argb;
};
using Pixmaps = QList<Pixmap>;

struct ToolTip {
  QString iconName;
  Pixmaps pixmaps;
  QString title;
  QString text;
};

QDBusArgument& operator<<(QDBusArgument& out, const Pixmap& pixmap) {
  out.beginStructure();
  out << pixmap.width << pixmap.height << pixmap.argb;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Pixmap& pixmap) {
  in.beginStructure();
  in >> pixmap.width >> pixmap.height >> pixmap.argb;
  in.endStructure();
  return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const ToolTip& tip) {
  out.beginStructure();
  out << tip.iconName << tip.pixmaps << tip.title << tip.text;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ToolTip& tip) {
  in.beginStructure();
  in >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
  in.endStructure();
  return in;
}

}  // namespace platform::tray

Q_DECLARE_METATYPE(platform::tray::Pixmap)
Q_DECLARE_METATYPE(platform::tray::ToolTip)

namespace platform {
namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

// The name Qt gives the first item of a process, which this one takes in its place.
QString ItemService() {
  return QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
}

// An item of this process that is not this one: Qt's own, made when a watcher was there at the
// start, or the platform theme's (Plasma's brings one of its own). Each registers with every new
// watcher by itself, on a bus connection of its own that it names for the item. Asked here
// rather than over the bus: a blocking call to an item of this process stalls until it times out.
bool ItemOfThisProcess() {
  const QDBusConnection connection(ItemService());
  return connection.isConnected() && connection.objectRegisteredAt(kItemPath) != nullptr;
}

tray::Pixmaps PixmapsOf(const QIcon& icon) {
  tray::Pixmaps pixmaps;
  for (const int size : {16, 22, 24, 32, 48}) {
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    tray::Pixmap pixmap{image.width(), image.height(), {}};
    pixmap.argb.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        for (const int channel :
             {qAlpha(line[x]), qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) {
          pixmap.argb.append(static_cast<char>(channel));
        }
      }
    }
    pixmaps.append(pixmap);
  }
  return pixmaps;
}

// The item's side of the protocol; the host reads the icon and tip as they are at that moment.
class ItemAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ Category)
  Q_PROPERTY(QString Id READ Id)
  Q_PROPERTY(QString Title READ Title)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(int WindowId READ WindowId)
  Q_PROPERTY(QString IconName READ IconName)
  Q_PROPERTY(platform::tray::Pixmaps IconPixmap READ IconPixmap)
  Q_PROPERTY(platform::tray::ToolTip ToolTip READ ToolTip)
  Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
  Q_PROPERTY(QDBusObjectPath Menu READ Menu)

 public:
  ItemAdaptor(QObject* item, QSystemTrayIcon& icon) : QDBusAbstractAdaptor(item), icon_(icon) {}

  QString Category() const { return QStringLiteral("ApplicationStatus"); }
  QString Id() const { return QCoreApplication::applicationName(); }
  QString Title() const { return QCoreApplication::applicationName(); }
  QString Status() const { return QStringLiteral("Active"); }
  int WindowId() const { return 0; }
  QString IconName() const { return {}; }
  tray::Pixmaps IconPixmap() const { return PixmapsOf(icon_.icon()); }
  tray::ToolTip ToolTip() const { return {{}, {}, icon_.toolTip(), {}}; }
  // No exported menu: the host asks for it with ContextMenu, and it opens at that point.
  bool ItemIsMenu() const { return false; }
  QDBusObjectPath Menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }

 public Q_SLOTS:
  void Activate(int, int) { emit icon_.activated(QSystemTrayIcon::Trigger); }
  void SecondaryActivate(int, int) { emit icon_.activated(QSystemTrayIcon::MiddleClick); }
  // At the host's point; the icon's own handler then finds it open, as after Qt's right click.
  void ContextMenu(int x, int y) {
    if (QMenu* menu = icon_.contextMenu()) menu->popup(QPoint(x, y));
    emit icon_.activated(QSystemTrayIcon::Context);
  }
  void Scroll(int, const QString&) {}

 private:
  QSystemTrayIcon& icon_;
};

}  // namespace

void LateTrayItem::Follow(QSystemTrayIcon& icon) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  if (ItemOfThisProcess()) return;
  new LateTrayItem(icon);
}

LateTrayItem::LateTrayItem(QSystemTrayIcon& icon)
    : QObject(&icon),
      icon_(icon),
      watcher_(kWatcher, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration),
      service_(ItemService()) {
  qDBusRegisterMetaType<tray::Pixmap>();
  qDBusRegisterMetaType<tray::Pixmaps>();
  qDBusRegisterMetaType<tray::ToolTip>();
  new ItemAdaptor(this, icon_);
  QObject::connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] { Offer(); });
  // A panel that hosts both kinds may take the XEmbed tray's selection only after its watcher
  // came (Xfce's, at login): Qt's icon then docks there too, and the item goes. A tray that
  // goes while the watcher stays leaves the item to show the icon.
  xembedTray_.OnChanged = [this] {
    if (xembedTray_.Owned()) {
      Withdraw();
    } else if (QDBusConnection::sessionBus().interface()->isServiceRegistered(kWatcher)) {
      Offer();
    }
  };
  // A watcher that came in the moment since the icon was made.
  if (QDBusConnection::sessionBus().interface()->isServiceRegistered(kWatcher)) Offer();
}

void LateTrayItem::Offer() {
  // An XEmbed tray shows the icon already; a host of both kinds would show it twice. (Qt 6.8's
  // isSystemTrayAvailable says yes to the watcher itself, so it cannot tell.)
  if (xembedTray_.Owned()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!exported_) {
    exported_ = bus.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors) &&
                bus.registerService(service_);
    if (!exported_) return;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(kWatcher, QStringLiteral("/StatusNotifierWatcher"), kWatcher,
                                     QStringLiteral("RegisterStatusNotifierItem"));
  call << service_;
  bus.asyncCall(call);
}

// The host drops an item whose bus name goes away.
void LateTrayItem::Withdraw() {
  if (!exported_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(service_);
  bus.unregisterObject(kItemPath);
  exported_ = false;
}

}  // namespace platform

#include "LateTrayItem.moc"
