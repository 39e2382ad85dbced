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
    // A surface that windows cover gets no frame callbacks, and Qt would stop painting it after
    // a while: it could then not even commit a change of its layer that uncovers it.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT")) {
      qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
    }
    return std::make_unique<LayerWindow>(title);
  }
#endif
  return std::make_unique<LayeredWindow>(title);
}

}  // namespace platform
