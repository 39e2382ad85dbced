/*
 * Checks how a saved place on the desktop becomes an output, margins and a layer for a layer-shell
 * surface. The outputs are plain rectangles in desktop coordinates, so no compositor is needed.
 * One test fixes the output and margins, the other shows that the on-top flag changes the layer
 * alone.
 */
#include "platform/desktop/wayland/LayerPlacement.h"

#include <gtest/gtest.h>

namespace {

using Layer = platform::LayerPlacement::Layer;

const QRect kLaptop(0, 0, 1280, 800);
const QRect kRightMonitor(1280, 0, 1920, 1080);
const QRect kMonitorAbove(0, -1080, 1920, 1080);

// Margins are the place less the output's corner, as left and top. (1500, 40) on the right monitor
// gives 1500 - 1280 = 220 and 40; (100, -500) on the one above gives 100 and -500 + 1080 = 580.
TEST(LayerPlacement, MarginsFromTheSavedPlaceOnTheOutputThatHoldsIt) {
  const struct {
    const char* what;
    QPoint at;
    std::vector<QRect> outputs;
    int output;
    QMargins margins;
  } cases[] = {
      {"first start's place", {366, 216}, {kLaptop}, 0, {366, 216, 0, 0}},
      {"the output's corner", {0, 0}, {kLaptop}, 0, {0, 0, 0, 0}},
      {"on the second output", {1500, 40}, {kLaptop, kRightMonitor}, 1, {220, 40, 0, 0}},
      {"on an output above the first", {100, -500}, {kLaptop, kMonitorAbove}, 1, {100, 580, 0, 0}},
      {"the first pixel past an output", {1280, 0}, {kLaptop, kRightMonitor}, 1, {0, 0, 0, 0}},
      // Kept where it was: the first output, with the place as it stands.
      {"on no output", {-40, 900}, {kLaptop, kRightMonitor}, 0, {-40, 900, 0, 0}},
      {"no outputs yet", {366, 216}, {}, 0, {366, 216, 0, 0}},
  };
  for (const auto& c : cases) {
    const platform::LayerPlacement placed = platform::PlaceLayer(c.at, true, c.outputs);
    EXPECT_EQ(placed.output, c.output) << c.what;
    EXPECT_EQ(placed.margins, c.margins) << c.what;
  }
}

TEST(LayerPlacement, TopLayerWhileOnTopBottomLayerOtherwise) {
  // One place on each output.
  for (const QPoint at : {QPoint(366, 216), QPoint(1500, 40)}) {
    EXPECT_EQ(platform::PlaceLayer(at, true, {kLaptop, kRightMonitor}).layer, Layer::Top);
    EXPECT_EQ(platform::PlaceLayer(at, false, {kLaptop, kRightMonitor}).layer, Layer::Bottom);
    // The layer changes nothing of the place.
    EXPECT_EQ(platform::PlaceLayer(at, true, {kLaptop, kRightMonitor}).margins,
              platform::PlaceLayer(at, false, {kLaptop, kRightMonitor}).margins);
  }
}

}  // namespace
