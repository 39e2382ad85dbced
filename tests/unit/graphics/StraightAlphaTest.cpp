#include "platform/graphics/StraightAlpha.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The exact reference: of the bytes r, the one with the least |255 * colour / alpha - r|,
// compared as |255 * colour - r * alpha| in integers; of two equally near, the larger.
int Nearest(int colour, int alpha) {
  int best = 0;
  for (int r = 1; r <= 255; ++r) {
    if (std::abs(255 * colour - r * alpha) <= std::abs(255 * colour - best * alpha)) best = r;
  }
  return best;
}

TEST(StraightAlpha, EveryPremultipliedValueRoundsToTheNearestByteWithHalvesUp) {
  int halves = 0;
  for (int alpha = 1; alpha <= 255; ++alpha) {
    for (int colour = 0; colour <= alpha; ++colour) {
      const auto a = static_cast<std::uint8_t>(alpha), c = static_cast<std::uint8_t>(colour);
      ASSERT_EQ(platform::Unpremultiply(c, a), Nearest(colour, alpha))
          << "colour " << colour << " alpha " << alpha;
      halves += 2 * (255 * colour % alpha) == alpha;
    }
  }
  EXPECT_GT(halves, 0);                           // the table reaches the ties
  EXPECT_EQ(platform::Unpremultiply(3, 6), 128);  // 127.5, seen rounded both ways by Qt
  EXPECT_EQ(platform::Unpremultiply(0x40, 0x80), 128);
  EXPECT_EQ(platform::Unpremultiply(1, 2), 128);
  EXPECT_EQ(platform::Unpremultiply(9, 0), 0);
  EXPECT_EQ(platform::Unpremultiply(200, 100), 255);
}

TEST(StraightAlpha, ImageHoldsTheStraightPixelsInItsOwnFormat) {
  platform::Bitmap bitmap(3, 2);
  const std::uint8_t pixels[6][4] = {{0, 0, 0, 0},    {3, 2, 1, 6},         {10, 20, 30, 255},
                                     {64, 0, 1, 128}, {255, 255, 255, 255}, {7, 7, 7, 0}};
  for (int i = 0; i < 6; ++i)
    for (int c = 0; c < 4; ++c) bitmap.ScanLine(i / 3)[4 * (i % 3) + c] = pixels[i][c];
  const QImage image = platform::StraightAlphaImage(bitmap);
  ASSERT_EQ(image.format(), QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), 0x00000000u);
  EXPECT_EQ(image.pixel(1, 0), 0x062B5580u);  // blue 3, green 2, red 1 at alpha 6
  EXPECT_EQ(image.pixel(2, 0), 0xFF1E140Au);
  EXPECT_EQ(image.pixel(0, 1), 0x80020080u);
  EXPECT_EQ(image.pixel(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(image.pixel(2, 1), 0x00000000u);
}

}  // namespace
