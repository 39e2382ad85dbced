#include "platform/desktop/LayeredWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <cmath>
#include <random>

namespace {

using platform::Bitmap;

void SetPixel(Bitmap& b, int x, int y, std::uint32_t argb) {
  std::memcpy(b.ScanLine(y) + 4 * x, &argb, 4);
}

// What the window shows: the offscreen platform grabs the window's backing store, as colour
// bytes without alpha.
QImage Shown(platform::LayeredWindow& window) {
  QApplication::processEvents();
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage AsImage(const Bitmap& b) {
  return QImage(b.Bits(), b.Width(), b.Height(), b.BytesPerLine(),
                QImage::Format_ARGB32_Premultiplied)
      .copy();
}
QImage AsShown(const Bitmap& b) {  // the premultiplied colour bytes as they are
  return QImage(b.Bits(), b.Width(), b.Height(), b.BytesPerLine(), QImage::Format_RGB32).copy();
}

// The window's shape holds exactly the pixels whose alpha is above 0.
void ExpectShapeIsCoverage(const platform::LayeredWindow& window, const Bitmap& frame, int step) {
  QRegion shape;
  for (const QRect& r : window.ShapeRects()) shape += r;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x)
      ASSERT_EQ(shape.contains(QPoint(x, y)), frame.ScanLine(y)[4 * x + 3] != 0)
          << x << "," << y << " at step " << step;
}

// Only the changed parts are repainted and reshaped: every kind of change must still reach the
// screen.
TEST(LayeredWindow, ShowsEachNewFrameWhereverItChanged) {
  platform::LayeredWindow window(QStringLiteral("test"));
  // A size that is no multiple of the comparison tiles, so edge tiles are partial.
  Bitmap frame(70, 45);
  std::mt19937 random(5);
  for (int y = 0; y < 45; ++y)
    for (int x = 10; x < 60; ++x) SetPixel(frame, x, y, 0xFF000000u | (random() & 0xFFFFFFu));
  window.UpdateLayered(frame, QPoint(10, 20));
  window.show();
  ASSERT_EQ(Shown(window), AsShown(frame));
  ExpectShapeIsCoverage(window, frame, -1);

  struct Change {
    int x, y;
    std::uint32_t argb;
  };
  const std::vector<std::vector<Change>> steps = {
      {{0, 0, 0x80404040u}, {69, 44, 0xFFFFFFFFu}},               // corners, turning visible
      {{31, 10, 0xFF0000FFu}, {32, 10, 0xFF00FF00u}},             // across a tile edge
      {{5, 33, 0x40200000u}, {66, 2, 0x01010101u}, {40, 40, 0}},  // far apart; one turns clear
      {{0, 0, 0}, {69, 44, 0}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const Change& c : steps[i]) SetPixel(frame, c.x, c.y, c.argb);
    window.UpdateLayered(frame, QPoint(10, 20));
    EXPECT_EQ(window.Frame(), AsImage(frame)) << "step " << i;
    EXPECT_EQ(Shown(window), AsShown(frame)) << "step " << i;
    ExpectShapeIsCoverage(window, frame, static_cast<int>(i));
  }
  // The same changes again, each with the places where it may lie: overlapping each other and
  // reaching past the frame's edges.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::vector<platform::PixelRect> changed;
    for (const Change& c : steps[i]) {
      SetPixel(frame, c.x, c.y, c.argb ^ 0x00FFFFFFu);
      changed.push_back({c.x - 3, c.y - 2, c.x + 2, c.y + 3});
      changed.push_back({c.x, c.y, c.x + 1, c.y + 1});
    }
    window.UpdateLayered(frame, QPoint(10, 20), 1, &changed);
    EXPECT_EQ(window.Frame(), AsImage(frame)) << "told, step " << i;
    EXPECT_EQ(Shown(window), AsShown(frame)) << "told, step " << i;
    ExpectShapeIsCoverage(window, frame, static_cast<int>(i));
  }

  Bitmap larger(90, 30);
  larger.Fill(0x123456);
  window.UpdateLayered(larger, QPoint(10, 20));
  EXPECT_EQ(window.size(), QSize(90, 30));
  EXPECT_EQ(Shown(window), AsShown(larger));
  EXPECT_TRUE(window.ShapeRects().empty());  // a colour fill leaves alpha 0
}

// On a HiDPI screen (this test runs under QT_SCALE_FACTOR, see tests/CMakeLists.txt) the frame is
// in device pixels: the window takes its logical size, rounded up to whole pixels, shows each
// frame pixel on one screen pixel, and takes input on exactly the covered device pixels.
TEST(LayeredWindow, DeviceFrameShowsPixelForPixelWithItsShapeInDevicePixels) {
  platform::LayeredWindow window(QStringLiteral("test"));
  window.winId();
  const double ratio = window.devicePixelRatioF();
  if (ratio == 1) GTEST_SKIP() << "needs a HiDPI screen (QT_SCALE_FACTOR)";
  Bitmap frame(71, 45);
  std::mt19937 random(9);
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 71; ++x) {
      const std::uint32_t alpha = (x + y) % 7 == 0 ? 0 : 0xFF000000u;
      SetPixel(frame, x, y, alpha ? alpha | (random() & 0xFFFFFFu) : 0);
    }
  window.UpdateLayered(frame, QPoint(10, 20), ratio);
  window.show();
  EXPECT_EQ(window.size(), QSize(static_cast<int>(std::ceil(71 / ratio)),
                                 static_cast<int>(std::ceil(45 / ratio))));
  // The window painted as it paints itself, in device pixels.
  const auto painted = [&window] {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 71, 45);
  };
  EXPECT_EQ(painted(), AsShown(frame));
  ExpectShapeIsCoverage(window, frame, -1);

  SetPixel(frame, 70, 44, 0xFF00FF00u);
  SetPixel(frame, 35, 21, 0);
  window.UpdateLayered(frame, QPoint(10, 20), ratio);
  EXPECT_EQ(painted(), AsShown(frame));
  ExpectShapeIsCoverage(window, frame, 0);
}

}  // namespace
