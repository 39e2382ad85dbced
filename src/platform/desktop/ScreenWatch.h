#pragma once
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <vector>

class QScreen;

namespace platform {

// Each screen's work area (the screen less its panels and docks), in logical pixels.
std::vector<QRect> WorkAreas();

// Reports that the screens changed: one was added or removed, the primary one changed, or one
// took a new size, position or work area. The changes of one rearrangement come in bursts and
// are reported once, after the event loop has taken them all in.
class ScreenWatch : public QObject {
 public:
  explicit ScreenWatch(std::function<void()> onChanged);

 private:
  void Watch(QScreen* screen);

  std::function<void()> onChanged_;
  QTimer settle_;
};

}  // namespace platform
