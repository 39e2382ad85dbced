#include "platform/desktop/OwnedWindow.h"

#include "platform/desktop/OrnamentWindow.h"

namespace platform {

bool StaysOnTop(const QWidget& window) {
  // The ornament keeps its state in the window manager's hands, not in its flags.
  if (const auto* layered = dynamic_cast<const OrnamentWindow*>(&window)) {
    return layered->StaysOnTop();
  }
  return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void BelongTo(QWidget& window, QWidget* owner) {
  if (owner == nullptr || !owner->isVisible()) return;
  window.setParent(owner, window.windowFlags());
  if (StaysOnTop(*owner)) window.setWindowFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace platform
