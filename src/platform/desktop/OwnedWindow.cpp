#include "platform/desktop/OwnedWindow.h"

#include <QDialog>

#include "platform/desktop/OrnamentWindow.h"

namespace platform {
namespace {

// Window managers leave the focus where it falls when a window closes (openbox on the window
// focused before), so a keyboard user would have to reach the owner again first.
void GiveFocusBack(QWidget& owner) {
  if (auto* ornament = dynamic_cast<OrnamentWindow*>(&owner)) {
    ornament->TakeFocus();
  } else if (owner.isVisible()) {
    owner.activateWindow();
  }
}

}  // namespace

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
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    QObject::connect(dialog, &QDialog::finished, owner, [owner] { GiveFocusBack(*owner); });
  }
}

}  // namespace platform
