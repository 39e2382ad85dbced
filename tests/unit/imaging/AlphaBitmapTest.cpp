/*
 * Checks the steps that turn drawn text into a premultiplied picture, then the finished
 * RenderTextBitmap. Text drawn alike on black and on white gives its coverage through
 * MaskFromDifference, and ApplyMaskAlpha carries that alpha over to a colour bitmap and
 * premultiplies it. The small routines are tested on single pixels with worked values and then on
 * whole rows. The last test chains them with GBlur3 to build the expected shadow, so a fault in a
 * routine also shows there.
 */
#include "imaging/AlphaBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "imaging/GBlur3.h"
#include "platform/graphics/Text.h"

namespace {

using platform::Bitmap;

// The members stand in the byte order of a bitmap pixel, which OnePixel and At both rely on;
// reordering them would swap channels. They are ints so that expected values can be compared and
// printed as numbers.
struct Pixel {
  int b, g, r, a;
};

Bitmap OnePixel(Pixel p) {
  Bitmap bitmap(1, 1);
  std::uint8_t* q = bitmap.ScanLine(0);
  for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((&p.b)[c]);
  return bitmap;
}

// Does no range check: x and y must lie within the bitmap.
Pixel At(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* q = bitmap.ScanLine(y) + 4 * x;
  return {q[0], q[1], q[2], q[3]};
}

TEST(NextPixel, StepsRowMajorFromTheTopLeft) {
  struct Case {
    int x, y, width, nextX, nextY;
  };
  // At the last column x returns to 0 and y grows by one, so a width of 1 steps straight down. The
  // function is given no height, so the caller has to stop at the bottom.
  for (const Case& c :
       {Case{0, 0, 3, 1, 0}, Case{1, 0, 3, 2, 0}, Case{2, 0, 3, 0, 1}, Case{0, 5, 1, 0, 6}}) {
    int x = c.x, y = c.y;
    AlphaBitmap::NextPixel(x, y, c.width);
    EXPECT_EQ(x, c.nextX);
    EXPECT_EQ(y, c.nextY);
  }
}

TEST(MaskFromDifference, AlphaIs255LessAThirdOfTheWrappedDifferences) {
  struct Case {
    Pixel onBlack, onWhite;
    int alpha;
  };
  // A covered pixel looks the same on both sheets, while bare background differs by 255 in each
  // channel. For the partly covered case the sum is 300, a third of it is 100, and alpha is 155.
  // In the last case 10 - 11 wraps to 255, a third of which is 85, which leaves 170.
  const Case cases[] = {
      {{40, 50, 60, 0}, {40, 50, 60, 0}, 255},  // drawn alike on both sheets
      {{0, 0, 0, 0}, {255, 255, 255, 0}, 0},    // pure background
      {{0, 0, 0, 0}, {100, 100, 100, 0}, 155},  // partly covered
      {{10, 10, 10, 0}, {11, 11, 10, 0}, 255},  // sum 2, div 3 is 0
      {{11, 10, 10, 0}, {10, 10, 10, 0}, 170},  // brighter on black by 1: wraps to 255
  };
  for (const Case& c : cases) {
    Bitmap black = OnePixel(c.onBlack);
    // The sheet drawn on black is both input and result: its alpha is replaced in place.
    AlphaBitmap::MaskFromDifference(black, OnePixel(c.onWhite));
    const Pixel out = At(black, 0, 0);
    EXPECT_EQ(out.a, c.alpha);
    EXPECT_EQ(out.b, c.onBlack.b);  // colour bytes stay
    EXPECT_EQ(out.g, c.onBlack.g);
    EXPECT_EQ(out.r, c.onBlack.r);
  }
}

TEST(ApplyMaskAlpha, TakesTheMaskAlphaAndPremultipliesTruncating) {
  struct Case {
    int colour, alpha, premultiplied;
  };
  // Colour 1 at alpha 254 gives 254 / 255, which truncates to 0 where rounding would give 1.
  for (const Case& c : {Case{255, 128, 128}, Case{1, 254, 0}, Case{200, 255, 200}, Case{200, 0, 0},
                        Case{255, 255, 255}}) {
    // The target's old alpha 7 and the mask's colours 1, 2, 3 must have no influence; 7 is none of
    // the expected alphas, so keeping it would fail.
    Bitmap target = OnePixel({c.colour, c.colour, c.colour, 7});
    AlphaBitmap::ApplyMaskAlpha(target, OnePixel({1, 2, 3, c.alpha}));
    const Pixel out = At(target, 0, 0);
    EXPECT_EQ(out.a, c.alpha);
    EXPECT_EQ(out.b, c.premultiplied) << c.colour << " at alpha " << c.alpha;
    EXPECT_EQ(out.g, c.premultiplied);
    EXPECT_EQ(out.r, c.premultiplied);
  }
}

// Whole rows of any length, wide enough for several pixels at a time plus a remainder.
TEST(MaskRoutines, EveryPixelOfLongAndShortRowsFollowsTheFormula) {
  std::mt19937 random(7);
  for (int width : {1, 3, 4, 5, 8, 37}) {
    Bitmap black(width, 3), white(width, 3);
    for (Bitmap* b : {&black, &white})
      for (int i = 0; i < width * 3 * 4; ++i) b->Bits()[i] = static_cast<std::uint8_t>(random());
    // MaskFromDifference overwrites its first argument, so it works on a copy and black stays
    // available for the expected values.
    Bitmap mask = black;
    AlphaBitmap::MaskFromDifference(mask, white);
    for (int i = 0; i < width * 3; ++i) {
      const std::uint8_t *k = black.Bits() + 4 * i, *w = white.Bits() + 4 * i;
      int sum = 0;
      // Each difference wraps to a byte before it is added. Wrapping the sum instead would give
      // another alpha.
      for (int c = 0; c < 3; ++c) sum += static_cast<std::uint8_t>(w[c] - k[c]);
      ASSERT_EQ(mask.Bits()[4 * i + 3], 255 - sum / 3) << "width " << width << " pixel " << i;
      ASSERT_TRUE(std::equal(k, k + 3, mask.Bits() + 4 * i));
    }
  }
  // Premultiplying: every colour under every alpha, three channels apart.
  Bitmap target(256, 256), alphas(256, 256);
  // The column gives the colour and the row gives the alpha. The channels hold x, 255 - x and 7 *
  // x modulo 256; as 7 is odd, the third also takes every byte value once per row. Since the
  // channels differ, mixing them up would show.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      std::uint8_t* t = target.ScanLine(y) + 4 * x;
      t[0] = static_cast<std::uint8_t>(x);
      t[1] = static_cast<std::uint8_t>(255 - x);
      t[2] = static_cast<std::uint8_t>(x * 7);
      t[3] = 99;
      alphas.ScanLine(y)[4 * x + 3] = static_cast<std::uint8_t>(y);
    }
  const Bitmap before = target;
  AlphaBitmap::ApplyMaskAlpha(target, alphas);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const std::uint8_t *t = target.ScanLine(y) + 4 * x, *b = before.ScanLine(y) + 4 * x;
      // Integer division truncates as the routine must: 200 under alpha 100 is 20000 / 255, which
      // gives 78.
      for (int c = 0; c < 3; ++c) ASSERT_EQ(t[c], b[c] * y / 255) << x << " under " << y;
      ASSERT_EQ(t[3], y);
    }
}

TEST(MaskRoutines, BitmapsOfDifferentSizesAreRefused) {
  // Both bitmaps have six pixels, so comparing only the pixel count would let them through.
  Bitmap a(3, 2), b(2, 3);
  EXPECT_THROW(AlphaBitmap::MaskFromDifference(a, b), std::invalid_argument);
  EXPECT_THROW(AlphaBitmap::ApplyMaskAlpha(a, b), std::invalid_argument);
}

TEST(IsOpaqueAt, AlphaAbove155WithinTheBitmap) {
  Bitmap bitmap(2, 2);
  bitmap.ScanLine(1)[4 * 0 + 3] = 155;
  bitmap.ScanLine(1)[4 * 1 + 3] = 156;
  EXPECT_FALSE(AlphaBitmap::IsOpaqueAt(bitmap, 0, 1));
  EXPECT_TRUE(AlphaBitmap::IsOpaqueAt(bitmap, 1, 1));
  // Points outside count as not opaque instead of being an error. The reference in
  // FrameComposerTest asks about star centres that can lie off the frame.
  for (auto [x, y] : {std::pair{-1, 1}, std::pair{2, 1}, std::pair{1, -1}, std::pair{1, 2}})
    EXPECT_FALSE(AlphaBitmap::IsOpaqueAt(bitmap, x, y)) << x << "," << y;
}

// Brightness is 2 * red + 5 * green + blue, with red in the lowest byte of the colour. The first
// two cases sit on either side of the limit, and the third would come out differently in its sum
// if red and blue were swapped.
TEST(ContrastColor, BlackFromBrightness1024) {
  EXPECT_EQ(AlphaBitmap::ContrastColor(0x00CC02), platform::clBlack);  // 2*2 + 5*204 + 0 = 1024
  EXPECT_EQ(AlphaBitmap::ContrastColor(0x01CC01), platform::clWhite);  // 1023
  EXPECT_EQ(AlphaBitmap::ContrastColor(0x4080FF), platform::clBlack);  // 1214
  EXPECT_EQ(AlphaBitmap::ContrastColor(0x000000), platform::clWhite);
  EXPECT_EQ(AlphaBitmap::ContrastColor(0xFFFFFF), platform::clBlack);
}

class RenderTextBitmap : public testing::Test {
 protected:
  void SetUp() override {
    // The kernel is shared state outside the fixture. Building it before each test keeps the
    // shadow tests independent of which test ran earlier.
    GBlur3::BuildBlurKernel(GBlur3::GShadowKernel, 1, 255, 1);
    font_.Name = "DejaVu Sans";
    font_.Size = 28;
    font_.Style = platform::fsBold;
    // The three channels differ, so a swap of red and blue in the picture would be noticed.
    font_.Color = 0x3070D0;
  }

  // Where the text drawn at `at` leaves a white sheet untouched.
  Bitmap Untouched(std::string_view text, int width, int height, int at) const {
    Bitmap sheet(width, height);
    sheet.Fill(platform::clWhite);
    platform::DrawText(sheet, font_, at, at, text, platform::clBlack);
    return sheet;
  }

  platform::Font font_;
};

// The two extra pixels are there with and without a shadow, so switching the shadow on does not
// change the size. The shadow test below relies on this when it compares both pictures at the same
// coordinates.
TEST_F(RenderTextBitmap, SizeIsTheMeasuredTextPlusTheOffset) {
  for (std::string_view text : {"8", "45 days, 12:34:56", ""}) {
    const platform::TextExtent extent = platform::MeasureText(font_, text);
    for (bool shadow : {false, true}) {
      const auto picture = AlphaBitmap::RenderTextBitmap(text, font_, shadow, 0);
      EXPECT_EQ(picture->Width(), extent.Width + 2) << text;
      EXPECT_EQ(picture->Height(), extent.Height + 2) << text;
    }
  }
}

TEST_F(RenderTextBitmap, EmptyTextIsTwoTransparentColumns) {
  for (bool shadow : {false, true}) {
    const auto picture = AlphaBitmap::RenderTextBitmap("", font_, shadow, 0);
    EXPECT_EQ(picture->Width(), 2);
    for (int y = 0; y < picture->Height(); ++y)
      for (int i = 0; i < picture->BytesPerLine(); ++i) ASSERT_EQ(picture->ScanLine(y)[i], 0);
  }
}

TEST_F(RenderTextBitmap, WithoutShadowOnlyGlyphPixelsAreSetInThePremultipliedFontColour) {
  for (platform::TColor colour :
       {platform::TColor{0x3070D0}, platform::TColor{0xFFFFFF}, platform::TColor{0x000000}}) {
    font_.Color = colour;
    const auto picture = AlphaBitmap::RenderTextBitmap("M8", font_, false, 0);
    // Black text on white at the same place shows which pixels the glyphs touch, whatever font
    // colour is being tested. With a black font colour the picture's own colour bytes are all 0
    // and could not show it.
    const Bitmap sheet = Untouched("M8", picture->Width(), picture->Height(), 0);
    int solid = 0;
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x) {
        const Pixel p = At(*picture, x, y);
        const Pixel s = At(sheet, x, y);
        if (s.b == 255 && s.g == 255 && s.r == 255) {
          ASSERT_EQ(p.b | p.g | p.r | p.a, 0) << x << "," << y;
        } else {
          ASSERT_GT(p.a, 0) << x << "," << y;
        }
        // No colour may exceed its alpha in a premultiplied pixel. At alpha 255 premultiplying
        // changes nothing, so the font colour must appear exactly.
        ASSERT_LE(std::max({p.b, p.g, p.r}), p.a);
        if (p.a == 255) {
          ++solid;
          EXPECT_EQ(p.r, platform::RedOf(colour));
          EXPECT_EQ(p.g, platform::GreenOf(colour));
          EXPECT_EQ(p.b, platform::BlueOf(colour));
        }
      }
    EXPECT_GT(solid, 20) << "a bold 28 pt M has a solid core";
  }
}

TEST_F(RenderTextBitmap, PixelsReachedOnlyByABlackShadowHoldItsBlurredMaskAt175) {
  const std::string_view text = "M8";
  const auto plain = AlphaBitmap::RenderTextBitmap(text, font_, false, 0);
  const auto shaded = AlphaBitmap::RenderTextBitmap(text, font_, true, platform::clBlack);
  const int width = shaded->Width(), height = shaded->Height();

  // The shadow's mask: the text's coverage 2 pixels right and down, blurred.
  Bitmap onWhite(width, height), onBlack(width, height);
  // The grey text serves only to measure coverage: where it covers fully, both sheets hold the
  // same grey and alpha is 255, and where it is absent they differ by 255 and alpha is 0.
  onWhite.Fill(platform::clWhite);
  platform::DrawText(onWhite, font_, 2, 2, text, 0x808080);
  onBlack.Fill(platform::clBlack);
  platform::DrawText(onBlack, font_, 2, 2, text, 0x808080);
  AlphaBitmap::MaskFromDifference(onBlack, onWhite);
  // The new bitmap has colour 0, so ApplyMaskAlpha gives it nothing but the coverage as alpha,
  // which is already a premultiplied black shadow. The blur has to come after this step, since it
  // works on the finished mask.
  Bitmap mask(width, height);
  AlphaBitmap::ApplyMaskAlpha(mask, onBlack);
  GBlur3::BlurBitmap(mask);

  int shadowOnly = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Where a glyph has any alpha it mixes with the shadow, so only pixels that the plain
      // picture leaves empty show the shadow by itself.
      if (At(*plain, x, y).a != 0) continue;
      const Pixel p = At(*shaded, x, y);
      const int expected = static_cast<int>(std::lround(At(mask, x, y).a * 175 / 255.0));
      ASSERT_EQ(p.b | p.g | p.r, 0) << x << "," << y;
      ASSERT_EQ(p.a, expected) << x << "," << y;
      // Counts only clearly visible shadow: a mask alpha of 147 gives 101 and is counted, while
      // 146 gives 100 and is not. This keeps the test from passing on a picture with hardly any
      // shadow.
      if (expected > 100) ++shadowOnly;
    }
  EXPECT_GT(shadowOnly, 5) << "the shadow shows beside the glyphs";
}

}  // namespace
