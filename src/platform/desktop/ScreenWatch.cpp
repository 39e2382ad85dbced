/*
 * Lists the screens' usable areas and gathers Qt's screen signals into one callback. Each signal
 * only restarts a shared single-shot timer, whose timeout makes the call. The constructor watches
 * the screens already present, and screenAdded brings in later ones.
 */
#include "platform/desktop/ScreenWatch.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

std::vector<QRect> WorkAreas() {
  std::vector<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    // Before the window manager has told its panels a work area can be empty; the whole screen
    // stands in for it then.
    const QRect area = screen->availableGeometry();
    areas.push_back(area.isEmpty() ? screen->geometry() : area);
  }
  return areas;
}

ScreenWatch::ScreenWatch(std::function<void()> onChanged) : onChanged_(std::move(onChanged)) {
  settle_.setSingleShot(true);
  // Zero still means a return to the event loop first. Starting a running timer restarts it, so
  // three signals in a row give one call.
  settle_.setInterval(0);
  connect(&settle_, &QTimer::timeout, this, [this] { onChanged_(); });
  const auto changed = [this] { settle_.start(); };
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, changed](QScreen* screen) {
    Watch(screen);
    changed();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, changed);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, changed);
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
}

void ScreenWatch::Watch(QScreen* screen) {
  const auto changed = [this] { settle_.start(); };
  connect(screen, &QScreen::geometryChanged, this, changed);
  connect(screen, &QScreen::availableGeometryChanged, this, changed);
}

}  // namespace platform
