#pragma once
#include <QWidget>

namespace platform {

// Makes a box or dialog belong to the window it serves, as windows owned by a form do: it opens
// over the owner, transient for it, and stands above it while the owner stays on top, so it
// never opens hidden behind it; a dialog or box gives the keyboard back to it when it closes. A
// hidden owner owns nothing: the window opens on its own. Call before the window is shown.
void BelongTo(QWidget& window, QWidget* owner);

// Whether the window stands above ordinary windows.
bool StaysOnTop(const QWidget& window);

}  // namespace platform
