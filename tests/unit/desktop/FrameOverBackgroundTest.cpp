#include "platform/desktop/FrameOverBackground.h"

#include <gtest/gtest.h>

namespace {

// Each premultiplied frame pixel over an opaque background pixel, as the screen shows it.
TEST(FrameOverBackground, EachPixelOverWhatLiesUnder) {
  const struct {
    QRgb frame, background, shown;
  } cases[] = {
      {qRgba(0, 0, 0, 0), qRgb(240, 240, 240), qRgb(240, 240, 240)},      // clear: the wallpaper
      {qRgba(200, 10, 30, 255), qRgb(240, 240, 240), qRgb(200, 10, 30)},  // opaque: the frame
      {qRgba(0, 0, 0, 128), qRgb(240, 240, 240), qRgb(120, 120, 120)},    // soft shadow, not black
      {qRgba(0, 0, 0, 1), qRgb(240, 240, 240), qRgb(239, 239, 239)},      // a shadow's faint edge
      {qRgba(128, 64, 0, 128), qRgb(0, 0, 0), qRgb(128, 64, 0)},          // over black: as stored
      {qRgba(128, 128, 128, 128), qRgb(255, 255, 255), qRgb(255, 255, 255)},  // no overflow
      {qRgba(0, 0, 100, 200), qRgb(32, 80, 144), qRgb(7, 17, 131)},
  };
  for (const auto& c : cases) {
    QImage frame(1, 1, QImage::Format_ARGB32_Premultiplied);
    frame.setPixel(0, 0, c.frame);
    QImage background(1, 1, QImage::Format_RGB32);
    background.setPixel(0, 0, c.background);
    const QImage shown = platform::FrameOverBackground(frame, background, frame.rect());
    EXPECT_EQ(shown.pixel(0, 0), c.shown) << std::hex << c.frame << " over " << c.background;
  }
}

// Only the asked area, each pixel over the background pixel at its own place.
TEST(FrameOverBackground, AnAreaOfTheFrame) {
  QImage frame(4, 3, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  frame.setPixel(2, 1, qRgba(0, 0, 0, 255));
  QImage background(4, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) background.setPixel(x, y, qRgb(x * 10, y * 10, 0));
  }
  const QImage shown = platform::FrameOverBackground(frame, background, QRect(1, 1, 3, 2));
  ASSERT_EQ(shown.size(), QSize(3, 2));
  EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 10, 0));
  EXPECT_EQ(shown.pixel(1, 0), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(2, 1), qRgb(30, 20, 0));
}

}  // namespace
