/*
 * Tests the step from decoded PNG pictures to bitmaps with premultiplied alpha. ApplyPngAlpha and
 * ApplyPngAlphaAt take a bitmap that already has its colours and bring in the alpha of the PNG,
 * whereas PngToPremultipliedBitmap fills the bitmap by itself: it resizes it, blends the picture
 * over a fill colour and premultiplies. Bitmap pixels are stored as blue, green, red, alpha, while
 * RgbaScanline starts with red, so the comparisons swap the two ends.
 */
#include "imaging/PngConversion.h"

#include <gtest/gtest.h>

#include <vector>

#include "PngFixtures.h"
#include "imaging/AlphaBitmapPng.h"

using platform::Bitmap;
using platform::PngImage;

namespace {

std::vector<std::uint8_t> Row(const Bitmap& bitmap, int row) {
  return {bitmap.ScanLine(row), bitmap.ScanLine(row) + bitmap.BytesPerLine()};
}

// blend.png holds alphas 128, 255, 0, 254, 128; the colour bytes are set here.
TEST(ApplyPngAlpha, SetsAlphaAndPremultipliesByTruncation) {
  const PngImage png = LoadPng("blend.png");
  Bitmap bitmap(5, 1);
  const std::uint8_t colours[] = {255, 200, 90, 1, 77};
  // The loop writes the fourth byte as well, so each alpha in the result must come from the PNG.
  for (int x = 0; x < 5; ++x)
    for (int c = 0; c < 4; ++c) bitmap.ScanLine(0)[x * 4 + c] = colours[x];
  AlphaBitmap::ApplyPngAlpha(bitmap, png);
  const std::vector<std::uint8_t> expected = {128, 128, 128, 128,   // 255 at 128
                                              200, 200, 200, 255,   // 200 at 255
                                              0,   0,   0,   0,     // alpha 0
                                              0,   0,   0,   254,   // 1 at 254
                                              38,  38,  38,  128};  // 77*128/255 = 38.65
  EXPECT_EQ(Row(bitmap, 0), expected);
}

TEST(ApplyPngAlpha, AtAnOffsetTouchesOnlyThePngsPlace) {
  const PngImage png = LoadPng("rgba8.png");  // 7 x 5
  Bitmap bitmap(10, 9);
  for (int y = 0; y < 9; ++y)
    for (int i = 0; i < 40; ++i) bitmap.ScanLine(y)[i] = i % 4 == 3 ? 0x55 : 0xAA;
  // The 7 x 5 picture at (2, 3) covers columns 2 to 8 and rows 3 to 7 of the 10 x 9 bitmap.
  AlphaBitmap::ApplyPngAlphaAt(bitmap, png, 2, 3);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 10; ++x) {
      const std::uint8_t* p = bitmap.ScanLine(y) + x * 4;
      const bool inside = x >= 2 && x < 9 && y >= 3 && y < 8;
      const std::uint8_t alpha = inside ? png.AlphaScanline(y - 3)[x - 2] : 0x55;
      // The product is computed as an int, so it doesn't wrap at a byte, and the division
      // truncates: 170 * 128 / 255 = 85.3 is stored as 85.
      const std::uint8_t colour = inside ? static_cast<std::uint8_t>(0xAA * alpha / 255) : 0xAA;
      EXPECT_EQ(p[3], alpha) << x << "," << y;
      EXPECT_EQ(p[0], colour) << x << "," << y;
      EXPECT_EQ(p[2], colour) << x << "," << y;
    }
  }
  // Misuse is refused rather than writing outside the bitmap.
  EXPECT_THROW(AlphaBitmap::ApplyPngAlphaAt(bitmap, png, 4, 3), std::invalid_argument);
  // Five rows from row 5 would need 10, but the bitmap has 9; in the call above, seven columns
  // from column 4 would need 11 of 10.
  EXPECT_THROW(AlphaBitmap::ApplyPngAlphaAt(bitmap, png, 0, 5), std::invalid_argument);
  EXPECT_THROW(AlphaBitmap::ApplyPngAlphaAt(bitmap, png, -1, 0), std::invalid_argument);
  EXPECT_THROW(AlphaBitmap::ApplyPngAlpha(bitmap, LoadPng("rgb8.png")), std::invalid_argument);
}

// Partly transparent pixels are blended over the fill, then premultiplied by the same alpha.
TEST(PngToPremultipliedBitmap, BlendsOverTheFillThenPremultiplies) {
  const PngImage png = LoadPng("blend.png");
  struct Case {
    platform::TColor fill;
    std::vector<std::uint8_t> row;
  };
  const Case cases[] = {
      // (255,0,100) at 128 over grey: blended (192,64,114), premultiplied (96,32,57).
      {platform::clGray,
       {57, 32, 96, 128, 30, 20, 10, 255, 0, 0, 0, 0, 0, 0, 0, 254, 96, 96, 96, 128}},
      // Over black: blended (128,0,50), premultiplied (64,0,25).
      {platform::clBlack,
       {25, 0, 64, 128, 30, 20, 10, 255, 0, 0, 0, 0, 0, 0, 0, 254, 64, 64, 64, 128}},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(40, 30);  // resized to the picture
    AlphaBitmap::PngToPremultipliedBitmap(png, bitmap, c.fill);
    // Asserted, because Row reads the first scan line and needs one to be there.
    ASSERT_EQ(bitmap.Width(), 5);
    ASSERT_EQ(bitmap.Height(), 1);
    EXPECT_EQ(Row(bitmap, 0), c.row);
  }
}

// Pictures without an alpha channel are opaque, except where tRNS makes pixels transparent.
TEST(PngToPremultipliedBitmap, OpaqueWithoutAlphaChannelExceptForTransparency) {
  for (const char* name : {"rgb8.png", "grey4.png", "palette8.png", "rgb16.png"}) {
    SCOPED_TRACE(name);
    const PngImage png = LoadPng(name);
    Bitmap bitmap;
    AlphaBitmap::PngToPremultipliedBitmap(png, bitmap, platform::clGray);
    for (int y = 0; y < png.Height(); ++y) {
      for (int x = 0; x < png.Width(); ++x) {
        const std::uint8_t* p = bitmap.ScanLine(y) + x * 4;
        const std::uint8_t* rgba = png.RgbaScanline(y) + x * 4;
        EXPECT_EQ(p[3], 255);
        EXPECT_EQ(p[2], rgba[0]);
        EXPECT_EQ(p[1], rgba[1]);
        EXPECT_EQ(p[0], rgba[2]);
      }
    }
  }

  // palette4-trns row 0: index 0 (alpha 0), index 1 (73,158,226) at 128, index 2 opaque
  // (146,53,197), index 3 at alpha 1.
  const PngImage png = LoadPng("palette4-trns.png");
  Bitmap bitmap;
  AlphaBitmap::PngToPremultipliedBitmap(png, bitmap, platform::clGray);
  const std::vector<std::uint8_t> first(bitmap.ScanLine(0), bitmap.ScanLine(0) + 16);
  // Index 1 shows both steps: red 73 at 128 over grey 128 blends to 100, then 100 * 128 / 255 =
  // 50.2 is stored as 50. At alpha 1 the colours truncate to 0.
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0, 0, 0, 0, 88, 71, 50, 128, 197, 53, 146, 255, 0, 0,
                                              0, 1}));

  // grey2-trns: the grey level named by tRNS vanishes, the others stay opaque.
  const PngImage grey = LoadPng("grey2-trns.png");
  AlphaBitmap::PngToPremultipliedBitmap(grey, bitmap, platform::clGray);
  int transparent = 0;
  for (int y = 0; y < grey.Height(); ++y) {
    for (int x = 0; x < grey.Width(); ++x) {
      const std::uint8_t* p = bitmap.ScanLine(y) + x * 4;
      // Picked by the decoded grey level and not by its alpha, so the alpha check below stays
      // independent.
      const bool keyed = grey.RgbaScanline(y)[x * 4] == 85;  // level 1 of 3
      transparent += keyed;
      EXPECT_EQ(p[3], keyed ? 0 : 255);
      if (keyed) {
        EXPECT_EQ(p[0], 0);
      }
    }
  }
  // Without this the loop would also pass on a picture that lacks the keyed level.
  EXPECT_GT(transparent, 0);
}

}  // namespace
