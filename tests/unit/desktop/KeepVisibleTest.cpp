#include "platform/desktop/KeepVisible.h"

#include <gtest/gtest.h>

namespace {

// An ornament as the window sees it: a tree whose box is 262 x 359 at (35, 7) of a 320 x 395
// frame, the countdown beneath it; the corners of the frame are transparent.
QRegion Tree() {
  return QRegion(QRect(35, 7, 262, 359)) + QRegion(QRect(60, 372, 200, 20));
}
QRegion Square() {
  return QRegion(QRect(0, 0, 100, 100));
}

const QRect kLaptop(0, 0, 1280, 800);
const QRect kRightMonitor(1280, 0, 1920, 1080);

TEST(KeepVisible, MovesOnlyWhatCannotBeFound) {
  const struct {
    const char* what;
    QPoint at;
    QRegion shown;
    std::vector<QRect> screens;
    QPoint placed;
  } cases[] = {
      {"wholly on screen", {100, 100}, Tree(), {kLaptop}, {100, 100}},
      // The window's own corner of 32 x 39 is on screen, but none of its pixels.
      {"only a transparent corner left", {1248, 761}, Tree(), {kLaptop}, {983, 408}},
      {"a quarter still shows", {-75, 0}, Square(), {kLaptop}, {-75, 0}},
      {"less than a quarter shows", {-76, 0}, Square(), {kLaptop}, {0, 0}},
      {"across two screens", {1230, 0}, Square(), {kLaptop, kRightMonitor}, {1230, 0}},
      {"its monitor unplugged", {3000, 200}, Square(), {kLaptop}, {1180, 200}},
      {"off the bottom of the monitor it was on",
       {1500, 1061},
       Square(),
       {kLaptop, kRightMonitor},
       {1500, 980}},
      {"below both: the closer one", {1400, 1200}, Square(), {kLaptop, kRightMonitor}, {1400, 980}},
      {"wider than the screen", {5000, 0}, QRegion(QRect(0, 0, 2000, 100)), {kLaptop}, {0, 0}},
      {"above a top panel", {100, -80}, Square(), {QRect(0, 28, 1280, 772)}, {100, 28}},
      {"far away", {1 << 24, -(1 << 24)}, Tree(), {kLaptop}, {983, -7}},
      {"nothing shown", {5000, 5000}, QRegion(), {kLaptop}, {5000, 5000}},
      {"no screens", {5000, 5000}, Tree(), {}, {5000, 5000}},
      {"a screen not yet measured", {100, 100}, Tree(), {QRect(0, 0, 0, 0), kLaptop}, {100, 100}},
      {"only unmeasured screens", {5000, 5000}, Tree(), {QRect()}, {5000, 5000}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::KeepVisible(c.at, c.shown, c.screens), c.placed) << c.what;
  }
}

}  // namespace
