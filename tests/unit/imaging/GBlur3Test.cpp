/*
 * Checks the blur kernel and the line and bitmap blurs against known bytes and against the
 * reference functions. The kernel tests build local kernels, but BlurBitmap takes no kernel
 * argument, so the tests that call it first fill the global GShadowKernel through ShadowKernel.
 * Small pictures come from Grey and are compared as raw buffers through Bytes. One test tries the
 * fixed-point byte formula over its whole input range, and another runs each listed variant on
 * random bitmaps.
 */
#include "imaging/GBlur3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <vector>

namespace {

using GBlur3::TBlurKernel;

TBlurKernel Kernel(double sigma, double maxValue = 255, double granularity = 1) {
  TBlurKernel kernel;
  GBlur3::BuildBlurKernel(kernel, sigma, maxValue, granularity);
  return kernel;
}

// Rebuilds the global kernel on each call, so a test doesn't depend on another having run before
// it, for instance when one is run alone with a filter.
const TBlurKernel& ShadowKernel() {
  GBlur3::BuildBlurKernel(GBlur3::GShadowKernel, 1, 255, 1);
  return GBlur3::GShadowKernel;
}

// Comparing bit patterns demands the exact float, where EXPECT_FLOAT_EQ would accept a few units
// in the last place.
std::uint32_t Bits(float f) {
  return std::bit_cast<std::uint32_t>(f);
}

// A bitmap whose four bytes of every pixel are the same, given row by row.
platform::Bitmap Grey(const std::vector<std::vector<int>>& rows) {
  // The width comes from the first row, so there must be at least one row and the others must be
  // no shorter than it.
  platform::Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      for (int c = 0; c < 4; ++c)
        bitmap.ScanLine(y)[4 * x + c] = static_cast<std::uint8_t>(rows[y][x]);
  return bitmap;
}

std::vector<std::uint8_t> Bytes(const platform::Bitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.BytesPerLine() * bitmap.Height()};
}

TEST(BuildBlurKernel, ShadowArgumentsGiveTheFiveTapKernel) {
  const TBlurKernel kernel = Kernel(1);
  EXPECT_EQ(kernel.HalfWidth, 2);  // tap 3 carries the dropped weight over the cut-off
  // The three bit patterns are about 0.4026, 0.2442 and 0.0545; 0.4026 + 2 * 0.2442 + 2 * 0.0545
  // comes to 1.
  EXPECT_EQ(Bits(kernel.Tap(0)), 0x3ECE2434u);
  EXPECT_EQ(Bits(kernel.Tap(-1)), 0x3E7A0FEBu);
  EXPECT_EQ(Bits(kernel.Tap(1)), 0x3E7A0FEBu);
  EXPECT_EQ(Bits(kernel.Tap(-2)), 0x3D5F2F87u);
  EXPECT_EQ(Bits(kernel.Tap(2)), 0x3D5F2F87u);
  EXPECT_TRUE(GBlur3::HasFixedPointPath(kernel));
}

TEST(BuildBlurKernel, HalfWidthFollowsSigmaAndCutOff) {
  struct Case {
    double sigma, granularity;
    int halfWidth;
  };
  // With granularity 0 the half width reaches 100 instead of 2 for the same sigma, and the tiny
  // sigma 0.01 still has one tap on each side.
  for (const Case& c : {Case{0.5, 1, 1}, Case{1, 1, 2}, Case{2, 1, 5}, Case{3, 1, 8},
                        Case{1, 0, 100}, Case{0.01, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " granularity " << c.granularity);
    const TBlurKernel kernel = Kernel(c.sigma, 255, c.granularity);
    EXPECT_EQ(kernel.HalfWidth, c.halfWidth);
    double sum = 0;
    for (int j = -c.halfWidth; j <= c.halfWidth; ++j) {
      EXPECT_EQ(kernel.Tap(j), kernel.Tap(-j));
      sum += kernel.Tap(j);
    }
    EXPECT_NEAR(sum, 1.0, 1e-6);
    EXPECT_EQ(GBlur3::HasFixedPointPath(kernel), c.sigma == 1 && c.granularity == 1);
  }
}

TEST(BlurLine, EdgesRepeatTheEndPixelAndShortLinesStayInside) {
  struct Case {
    std::vector<int> in, out;
  };
  // In the cases with a 255, each expected byte is 255 times the taps that hit the bright pixel,
  // rounded. In the first case the end pixel also stands in for the two missing on its left:
  // (0.4026 + 0.2442 + 0.0545) * 255 = 178.8, so 179. The next pixel gets (0.2442 + 0.0545) * 255
  // = 76.2, so 76.
  const std::vector<Case> cases = {
      {{255, 0, 0, 0, 0, 0}, {179, 76, 14, 0, 0, 0}},
      {{0, 0, 255, 0, 0}, {14, 62, 103, 62, 14}},  // count 4: no middle range
      {{255, 0, 0, 0}, {179, 76, 14, 0}},
      {{0, 255, 0}, {62, 103, 62}},
      {{255, 0}, {179, 76}},
      {{200}, {200}},
  };
  const TBlurKernel& kernel = ShadowKernel();
  for (const Case& c : cases) {
    const platform::Bitmap source = Grey({c.in});
    const std::vector<std::uint8_t> expected = Bytes(Grey({c.out}));
    // The line functions take the index of the last pixel, not the length, so a single pixel is
    // count 0.
    const int count = static_cast<int>(c.in.size()) - 1;
    // A guard pixel on each side of the line and of the scratch catches stray writes.
    for (bool reference : {false, true}) {
      SCOPED_TRACE(testing::Message() << "length " << c.in.size() << " reference " << reference);
      std::vector<std::uint8_t> line(4 * (c.in.size() + 2), 0xEE);
      std::vector<std::uint8_t> scratch(line.size(), 0xEE);
      std::copy_n(source.Bits(), 4 * c.in.size(), line.begin() + 4);
      (reference ? GBlur3::BlurLineReference : GBlur3::BlurLine)(line.data() + 4, count, kernel,
                                                                 scratch.data() + 4);
      EXPECT_EQ(std::vector<std::uint8_t>(line.begin() + 4, line.end() - 4), expected);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line[i], 0xEE);
        EXPECT_EQ(line[line.size() - 1 - i], 0xEE);
        EXPECT_EQ(scratch[i], 0xEE);
        EXPECT_EQ(scratch[scratch.size() - 1 - i], 0xEE);
      }
    }
  }
}

TEST(BlurBitmap, SinglePixelSpreadsToTheRoundedFiveByFiveBlock) {
  ShadowKernel();
  std::vector<std::vector<int>> in(9, std::vector<int>(9, 0));
  in[4][4] = 255;
  std::vector<std::vector<int>> out(9, std::vector<int>(9, 0));
  // Row and column weights multiply: the middle is 255 * 0.4026 * 0.4026 = 41.3, so 41, and a
  // corner is 255 * 0.0545 * 0.0545 = 0.76, so 1.
  const int block[5][5] = {
      {1, 3, 6, 3, 1}, {3, 15, 25, 15, 3}, {6, 25, 41, 25, 6}, {3, 15, 25, 15, 3}, {1, 3, 6, 3, 1}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) out[y + 2][x + 2] = block[y][x];

  platform::Bitmap fast = Grey(in);
  GBlur3::BlurBitmap(fast);
  EXPECT_EQ(Bytes(fast), Bytes(Grey(out)));
  platform::Bitmap reference = Grey(in);
  GBlur3::BlurBitmapReference(reference, GBlur3::GShadowKernel);
  EXPECT_EQ(Bytes(reference), Bytes(Grey(out)));
}

TEST(BlurBitmap, UniformBitmapIsUnchanged) {
  ShadowKernel();
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{17, 9}}) {
    for (std::uint8_t value : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{128},
                               std::uint8_t{254}, std::uint8_t{255}}) {
      platform::Bitmap bitmap(width, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          std::uint8_t* pixel = bitmap.ScanLine(y) + 4 * x;
          // The channels differ, so mixing bytes of neighbouring channels would show: value 254
          // gives 254, 127, 1, 255.
          pixel[0] = value;
          pixel[1] = static_cast<std::uint8_t>(value / 2);
          pixel[2] = static_cast<std::uint8_t>(255 - value);
          pixel[3] = 255;
        }
      const auto before = Bytes(bitmap);
      GBlur3::BlurBitmap(bitmap);
      EXPECT_EQ(Bytes(bitmap), before) << width << "x" << height << " value " << int{value};
    }
  }
}

// The fixed-point formula against the double sums for every centre byte and neighbour pair
// sum: together with the tests below this proves every vector form bit-exact.
TEST(BlurBitmap, FixedPointByteMatchesDoubleSumsOverItsWholeDomain) {
  const TBlurKernel& kernel = ShadowKernel();
  const double t0 = kernel.Tap(0), t1 = kernel.Tap(1), t2 = kernel.Tap(2);
  long mismatches = 0;
  // The taps are symmetric, so two neighbours at the same distance enter as one sum from 0 to 510.
  // That leaves 256 * 511 * 511, about 67 million combinations, few enough to try them all.
  for (unsigned centre = 0; centre < 256; ++centre)
    for (unsigned near = 0; near <= 510; ++near)
      for (unsigned far = 0; far <= 510; ++far) {
        const double sum = t0 * centre + t1 * near + t2 * far;
        // Counted rather than expected one by one, so that a broken formula gives one failure and
        // not millions. nearbyint rounds halves to even in the default rounding mode.
        if (GBlur3::BlurShadowByte(centre, near, far) != std::nearbyint(sum)) ++mismatches;
      }
  EXPECT_EQ(mismatches, 0);
}

TEST(BlurBitmap, EveryVariantMatchesTheReferenceOnRandomBitmaps) {
  ShadowKernel();
  std::vector<std::pair<int, int>> sizes;
  for (int width = 1; width <= 12; ++width)
    for (int height = 1; height <= 12; ++height) sizes.emplace_back(width, height);
  // Odd widths leave a remainder whatever even number of pixels a vector step handles.
  for (auto size : {std::pair{13, 7}, std::pair{37, 5}, std::pair{203, 31}, std::pair{257, 129},
                    std::pair{1023, 3}})
    sizes.push_back(size);

  // The fixed seed makes a failure repeatable, since the standard defines the output of mt19937.
  std::mt19937 random(7);
  for (const auto& [width, height] : sizes) {
    platform::Bitmap source(width, height);
    // Noise with runs of 0 and 255, so that sums reach both ends of their range.
    const std::size_t size = static_cast<std::size_t>(source.BytesPerLine()) * height;
    for (std::size_t i = 0; i < size; ++i) {
      const unsigned kind = random() % 4;
      source.Bits()[i] = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : random());
    }
    platform::Bitmap expected = source;
    GBlur3::BlurBitmapReference(expected, GBlur3::GShadowKernel);

    platform::Bitmap blurred = source;
    GBlur3::BlurBitmap(blurred);
    ASSERT_EQ(Bytes(blurred), Bytes(expected)) << width << "x" << height;
    for (const std::string& variant : GBlur3::FixedPointVariants()) {
      platform::Bitmap viaVariant = source;
      GBlur3::BlurBitmapWithVariant(viaVariant, variant);
      ASSERT_EQ(Bytes(viaVariant), Bytes(expected)) << width << "x" << height << " " << variant;
    }
    // Each row on its own through BlurLine.
    std::vector<std::uint8_t> row(4 * width), referenceRow(4 * width), scratch(4 * width);
    std::copy_n(source.Bits(), row.size(), row.begin());
    referenceRow = row;
    GBlur3::BlurLine(row.data(), width - 1, GBlur3::GShadowKernel, scratch.data());
    GBlur3::BlurLineReference(referenceRow.data(), width - 1, GBlur3::GShadowKernel,
                              scratch.data());
    ASSERT_EQ(row, referenceRow) << "line of " << width;
  }
}

TEST(BlurBitmap, OtherKernelsTakeTheReferencePath) {
  const TBlurKernel wide = Kernel(2);
  std::vector<std::uint8_t> line(4 * 12, 0), scratch(line.size());
  // Only the first byte of pixel 6 is lit. Sigma 2 gives half width 5, so the light reaches pixel
  // 1, where the two-pixel reach of the shadow kernel would end at pixel 4.
  line[4 * 6] = 255;
  auto reference = line;
  GBlur3::BlurLine(line.data(), 11, wide, scratch.data());
  GBlur3::BlurLineReference(reference.data(), 11, wide, scratch.data());
  EXPECT_EQ(line, reference);
  EXPECT_NE(line[4 * 1], 0);  // reaches five pixels out
}

TEST(BlurBitmap, EmptyBitmapIsLeftAlone) {
  ShadowKernel();
  platform::Bitmap empty(0, 5);
  GBlur3::BlurBitmap(empty);
  platform::Bitmap flat(5, 0);
  GBlur3::BlurBitmap(flat);
  EXPECT_EQ(flat.Width(), 5);
}

}  // namespace
