#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <vector>

namespace platform {

// Where a layer surface anchored at its output's top-left corner stands: a window placed at a
// screen point becomes a surface on the output that holds that point (else the first one), with
// the point's distance from that output's corner as its margins.
struct LayerPlacement {
  enum class Layer { Bottom, Top };
  int output = 0;  // index into the outputs
  QMargins margins;
  Layer layer = Layer::Top;
  bool operator==(const LayerPlacement&) const = default;
};

// `outputs` are the outputs' rectangles in the one coordinate space of the session's screens.
// Above ordinary windows while `onTop`, below them otherwise.
LayerPlacement PlaceLayer(QPoint topLeft, bool onTop, const std::vector<QRect>& outputs);

}  // namespace platform
