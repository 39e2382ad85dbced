#pragma once
#include <QString>
#include <memory>

#include "platform/desktop/OrnamentWindow.h"

namespace platform {

// Before the application object is made: Qt's platform for the ornament. A Wayland session whose
// compositor offers layer-shell gets a native window when the build has it; every other one runs
// through XWayland, which lets a window stand at a screen point. GLIMMERPINE_PLATFORM=xcb always
// takes XWayland; a platform the user set for Qt is kept.
void ChooseDisplayPlatform();

// The window for the platform the application runs on: a layer surface on a Wayland compositor
// with layer-shell, else the X11 window.
std::unique_ptr<OrnamentWindow> CreateOrnamentWindow(const QString& title);

}  // namespace platform
