/*
 * Holds platform::AlphaBlend to exact bytes, computed here with plain rounded arithmetic. The
 * first two tests walk each half of the formula through its full byte range, the next two pass
 * random pictures to ExpectBlend, and the last two deal with position and clipping. AlphaBlend
 * writes into its destination, so a test that needs the old pixels copies the bitmap before the
 * call. Random pictures come from generators with fixed seeds.
 */
#include "platform/graphics/AlphaBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

namespace {

using platform::Bitmap;

// Rounds v / 255 to the nearest integer. A tie cannot occur, because 255 is odd and 2 * v would
// have to be an odd multiple of it, so the direction in which lround takes halves does not matter.
int Round255(int v) {
  return static_cast<int>(std::lround(v / 255.0));
}

// The documented rounding: S' = round(S * k), D = min(255, S' + round(D * (255 - S'.alpha)/255)).
void ExpectBlend(const std::uint8_t* s, const std::uint8_t* before, const std::uint8_t* after,
                 int constantAlpha) {
  // The destination is weighted by the rounded scaled alpha, not by the exact product. With source
  // byte and alpha 200 under constant alpha 128, both scale to 100; a destination byte of 100 then
  // keeps round(100 * 155 / 255) = 61, and the result is 161.
  const int alpha = Round255(s[3] * constantAlpha);
  for (int c = 0; c < 4; ++c) {
    // The cap matters only where a source colour exceeds its own alpha. For premultiplied pixels
    // the two terms cannot pass 255 together.
    const int expected =
        std::min(255, Round255(s[c] * constantAlpha) + Round255(before[c] * (255 - alpha)));
    // A fatal failure leaves only this helper, so the caller's loop goes on to the next pixel.
    ASSERT_EQ(after[c], expected) << "byte " << c << " constant alpha " << constantAlpha;
  }
}

TEST(AlphaBlend, SourceScalesByTheConstantAlphaAndCopiesExactlyAt255) {
  Bitmap source(256, 1);
  for (int v = 0; v < 256; ++v)
    for (int c = 0; c < 4; ++c) source.ScanLine(0)[4 * v + c] = static_cast<std::uint8_t>(v);
  // The target starts as all zero bytes, so the destination term vanishes and the scaled source
  // stands alone: 100 under 128 gives round(50.2) = 50. At k = 255 the expected value is v itself,
  // which is the exact copy.
  for (int k = 0; k < 256; ++k) {
    Bitmap target(256, 1);
    platform::AlphaBlend(target, 0, 0, source, static_cast<std::uint8_t>(k));
    for (int v = 0; v < 256; ++v)
      for (int c = 0; c < 4; ++c)
        ASSERT_EQ(target.ScanLine(0)[4 * v + c], Round255(v * k)) << v << " at " << k;
  }
}

// With black source pixels only the destination term is left in the colour bytes. A destination of
// 200 under alpha 100 becomes round(200 * 155 / 255) = 122. The fill is grey, so checking the
// first colour byte of each pixel is enough.
TEST(AlphaBlend, DestinationKeepsWhatTheSourceAlphaLeaves) {
  Bitmap source(256, 1);  // alpha 0..255, colour 0
  for (int a = 0; a < 256; ++a) source.ScanLine(0)[4 * a + 3] = static_cast<std::uint8_t>(a);
  for (int d = 0; d < 256; ++d) {
    Bitmap target(256, 1);
    target.Fill(platform::Rgb(static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(d),
                              static_cast<std::uint8_t>(d)));
    platform::AlphaBlend(target, 0, 0, source, 255);
    for (int a = 0; a < 256; ++a) {
      ASSERT_EQ(target.ScanLine(0)[4 * a], Round255(d * (255 - a))) << d << " under " << a;
      ASSERT_EQ(target.ScanLine(0)[4 * a + 3], a);  // 0 + a
    }
  }
}

TEST(AlphaBlend, PremultipliedPixelsOfAnyRowLength) {
  std::mt19937 random(3);
  auto premultiplied = [&](std::uint8_t* p) {
    p[3] = static_cast<std::uint8_t>(random());
    // Alpha has to be set first, as it bounds the colours. The + 1 lets a colour equal its alpha
    // and keeps the modulus from being zero at alpha 0.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(random() % (p[3] + 1u));
  };
  // The widths lie on and around multiples of 4 and 8, so a blend that takes several pixels at a
  // time also has to get its leftovers right.
  for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 37}) {
    for (int k : {0, 1, 128, 175, 254, 255}) {
      Bitmap source(width, 3), target(width, 3);
      for (int i = 0; i < width * 3; ++i) {
        premultiplied(source.Bits() + 4 * i);
        premultiplied(target.Bits() + 4 * i);
      }
      const Bitmap before = target;
      platform::AlphaBlend(target, 0, 0, source, static_cast<std::uint8_t>(k));
      for (int i = 0; i < width * 3; ++i)
        ExpectBlend(source.Bits() + 4 * i, before.Bits() + 4 * i, target.Bits() + 4 * i, k);
    }
  }
}

// Transparent, opaque and partly covering source pixels over empty and filled destination, in runs
// of random length so that groups of pixels come both alike and mixed.
TEST(AlphaBlend, RunsOfEmptyOpaqueAndPartialPixelsFollowTheFormula) {
  std::mt19937 random(11);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto sourcePixel = [&](int kind, std::uint8_t* p) {
    // The kinds are transparent, opaque, partial with alpha 1 to 254, and colour without alpha.
    // The last is not premultiplied: its scaled colour must still be added to the destination, so
    // a shortcut that skips pixels on alpha 0 alone would fail.
    const std::uint8_t alpha[] = {0, 255, static_cast<std::uint8_t>(1 + pick(254)), 0};
    p[3] = alpha[kind];
    for (int c = 0; c < 3; ++c)
      p[c] = kind == 3 ? static_cast<std::uint8_t>(1 + pick(255))  // colour without alpha
                       : static_cast<std::uint8_t>(pick(p[3] + 1));
  };
  for (int width : {1, 3, 4, 8, 13, 64}) {
    for (int k : {0, 1, 175, 255}) {
      Bitmap source(width, 4), target(width, 4);
      // The inner loop advances i, so this header has no step. Runs are counted over the whole
      // buffer and may carry on from one row into the next.
      for (int i = 0; i < width * 4;) {
        const int kind = pick(4), empty = pick(2);
        for (int run = 1 + pick(6); run > 0 && i < width * 4; --run, ++i) {
          sourcePixel(kind, source.Bits() + 4 * i);
          for (int c = 0; c < 4; ++c)
            target.Bits()[4 * i + c] = empty ? 0 : static_cast<std::uint8_t>(pick(256));
        }
      }
      const Bitmap before = target;
      platform::AlphaBlend(target, 0, 0, source, static_cast<std::uint8_t>(k));
      for (int i = 0; i < width * 4; ++i)
        ExpectBlend(source.Bits() + 4 * i, before.Bits() + 4 * i, target.Bits() + 4 * i, k);
    }
  }
}

TEST(AlphaBlend, WhatFallsOutsideTheDestinationIsCutOff) {
  const int kWidth = 6, kHeight = 5;
  Bitmap source(3, 2);
  // Six opaque pixels get the values 10 to 60, so a result byte tells which source pixel landed
  // there.
  for (int i = 0; i < 6; ++i) {
    std::uint8_t* p = source.Bits() + 4 * i;
    p[0] = p[1] = p[2] = static_cast<std::uint8_t>(10 * (i + 1));
    p[3] = 255;
  }
  // The places cover full overlap, partial overlap at edges and corners, positions just outside
  // each side, and the int limits, where adding the source size to the position would overflow an
  // int.
  const std::pair<int, int> places[] = {
      {0, 0}, {2, 1},  {4, 4},  {-2, -1},     {-1, 3},      {5, -1},      {6, 0},
      {0, 5}, {-3, 0}, {0, -2}, {INT_MAX, 0}, {0, INT_MAX}, {INT_MIN, 0}, {0, INT_MIN},
  };
  for (const auto& [x, y] : places) {
    Bitmap target(kWidth, kHeight);
    target.Fill(0x050505);
    platform::AlphaBlend(target, x, y, source, 255);
    for (int ty = 0; ty < kHeight; ++ty)
      for (int tx = 0; tx < kWidth; ++tx) {
        // The difference needs 64 bits, since tx - INT_MIN does not fit in an int. For the source
        // at (-2, -1), target pixel (0, 0) maps to source pixel (2, 1) and must hold 10 * (1 * 3 +
        // 2 + 1) = 60.
        const long long sx = static_cast<long long>(tx) - x, sy = static_cast<long long>(ty) - y;
        const bool covered = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
        const std::uint8_t* p = target.ScanLine(ty) + 4 * tx;
        const int expected = covered ? 10 * static_cast<int>(sy * 3 + sx + 1) : 5;
        ASSERT_EQ(p[0], expected) << "source at " << x << "," << y << " pixel " << tx << "," << ty;
        ASSERT_EQ(p[3], covered ? 255 : 0);
      }
  }
}

// A clipped blend touches only the clip, and there gives the bytes of the whole blend: pictures
// recomposed part by part (a frame where stars moved) come out as when blended whole.
TEST(AlphaBlend, ClippedBlendGivesTheWholeBlendsBytesInsideAndLeavesTheRest) {
  std::mt19937 random(5);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto fill = [&](Bitmap& b, bool premultiplied) {
    for (int i = 0; i < b.Width() * b.Height(); ++i) {
      std::uint8_t* p = b.Bits() + 4 * i;
      const int kind = pick(4);  // transparent, opaque, partial, or left empty
      p[3] = kind == 0 || kind == 3 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(pick(256));
      for (int c = 0; c < 3; ++c)
        p[c] =
            kind == 3 ? 0 : static_cast<std::uint8_t>(premultiplied ? pick(p[3] + 1) : pick(256));
    }
  };
  for (int round = 0; round < 200; ++round) {
    Bitmap source(1 + pick(40), 1 + pick(20)), target(1 + pick(40), 1 + pick(20));
    fill(source, true);
    fill(target, round % 2 == 0);
    const int x = pick(target.Width() + 20) - 10, y = pick(target.Height() + 10) - 5;
    const auto k = static_cast<std::uint8_t>(round % 3 == 0 ? 255 : pick(256));
    Bitmap whole = target;
    platform::AlphaBlend(whole, x, y, source, k);
    // One clip, reaching past the target now and then.
    const int clipLeft = pick(target.Width() + 4) - 2, clipTop = pick(target.Height() + 4) - 2;
    // Right and bottom are exclusive. An added size of 0 gives an empty clip, which must leave the
    // target as it was.
    const platform::PixelRect clip{clipLeft, clipTop, clipLeft + pick(30), clipTop + pick(15)};
    Bitmap clipped = target;
    platform::AlphaBlend(clipped, x, y, source, k, clip);
    for (int ty = 0; ty < target.Height(); ++ty)
      for (int tx = 0; tx < target.Width(); ++tx) {
        const bool inside =
            tx >= clip.Left && tx < clip.Right && ty >= clip.Top && ty < clip.Bottom;
        const Bitmap& expected = inside ? whole : target;
        ASSERT_TRUE(std::equal(clipped.ScanLine(ty) + 4 * tx, clipped.ScanLine(ty) + 4 * tx + 4,
                               expected.ScanLine(ty) + 4 * tx))
            << "round " << round << " pixel " << tx << "," << ty;
      }
    // The whole target in cells of random size, blended cell by cell.
    Bitmap cells = target;
    // The cells tile the target without gaps or overlaps. A blend that spilled over its cell would
    // cover a neighbour's partial pixels twice and change their bytes. The last cell of a row or
    // column may reach past the edge.
    for (int top = 0; top < target.Height();) {
      const int bottom = top + 1 + pick(7);
      for (int left = 0; left < target.Width();) {
        const int right = left + 1 + pick(9);
        platform::AlphaBlend(cells, x, y, source, k, {left, top, right, bottom});
        left = right;
      }
      top = bottom;
    }
    ASSERT_TRUE(
        std::equal(cells.Bits(), cells.Bits() + 4 * target.Width() * target.Height(), whole.Bits()))
        << "round " << round;
  }
}

}  // namespace
