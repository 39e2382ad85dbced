// How a screen reader meets the ornament's window.
#include <QAccessibleWidget>

#include "platform/desktop/OrnamentWindow.h"

namespace platform {
namespace {

// A window of its own (a frame on AT-SPI), not a filler inside one: screen readers announce a
// window's name and description when it comes up or gets the focus.
QAccessibleInterface* AccessibleLayeredWindow(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;
  auto* window = dynamic_cast<OrnamentWindow*>(object);
  return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void OrnamentWindow::InstallAccessible() {
  static const bool installed = (QAccessible::installFactory(&AccessibleLayeredWindow), true);
  (void)installed;
}

}  // namespace platform
