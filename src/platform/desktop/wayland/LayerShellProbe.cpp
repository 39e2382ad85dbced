/*
 * Finds out whether the compositor offers layer-shell by listing its globals over a short-lived
 * connection. The registry calls Global once for each interface, and a match sets the caller's
 * flag through the data pointer.
 */
#include "platform/desktop/wayland/LayerShellProbe.h"

#include <wayland-client.h>

#include <QtGlobal>

#include <cstring>

namespace platform {
namespace {

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0) *static_cast<bool*>(data) = true;
}
// Does nothing, but libwayland needs a handler for every event in the listener.
void GlobalRemoved(void*, wl_registry*, uint32_t) {}

}  // namespace

bool LayerShellOffered() {
  // An X11 session keeps X11, whatever Wayland socket may lie about.
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return false;
  bool offered = false;
  static const wl_registry_listener listener = {Global, GlobalRemoved};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &offered);
  // Blocks until the globals announced so far have been handled; before that the flag is still
  // false.
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

}  // namespace platform
