#pragma once

namespace platform {

// Whether the Wayland compositor of this session (WAYLAND_DISPLAY) offers zwlr_layer_shell_v1.
// Asks on a connection of its own, so it can be asked before Qt connects.
bool LayerShellOffered();

}  // namespace platform
