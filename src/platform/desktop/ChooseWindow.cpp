#include "platform/desktop/ChooseWindow.h"

#include <QGuiApplication>

#include "platform/desktop/LayeredWindow.h"
#ifdef GLIMMER_LAYER_SHELL
#include "platform/desktop/wayland/LayerShellProbe.h"
#include "platform/desktop/wayland/LayerWindow.h"
#endif

namespace platform {

void ChooseDisplayPlatform() {
  if (qgetenv("GLIMMERPINE_PLATFORM") == "xcb") {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return;
  }
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
#ifdef GLIMMER_LAYER_SHELL
  if (LayerShellOffered()) {
    qputenv("QT_QPA_PLATFORM", "wayland");
    return;
  }
#endif
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
}

std::unique_ptr<OrnamentWindow> CreateOrnamentWindow(const QString& title) {
#ifdef GLIMMER_LAYER_SHELL
  if (QGuiApplication::platformName() == QLatin1String("wayland") && LayerShellOffered()) {
    return std::make_unique<LayerWindow>(title);
  }
#endif
  return std::make_unique<LayeredWindow>(title);
}

}  // namespace platform
