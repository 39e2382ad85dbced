/*
 * Turns a screen point into an output, margins from that output's corner, and a layer.
 */
#include "platform/desktop/wayland/LayerPlacement.h"

namespace platform {

LayerPlacement PlaceLayer(QPoint topLeft, bool onTop, const std::vector<QRect>& outputs) {
  LayerPlacement placement;
  placement.layer = onTop ? LayerPlacement::Layer::Top : LayerPlacement::Layer::Bottom;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (outputs[i].contains(topLeft)) {
      placement.output = static_cast<int>(i);
      break;
    }
  }
  const QPoint corner =
      outputs.empty() ? QPoint() : outputs[static_cast<std::size_t>(placement.output)].topLeft();
  // With outputs 1920 wide side by side from (0, 0), the point (2000, 50) gives output 1 and
  // margins 80 and 50.
  const QPoint offset = topLeft - corner;
  placement.margins = QMargins(offset.x(), offset.y(), 0, 0);
  return placement;
}

}  // namespace platform
