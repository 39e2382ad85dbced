/*
 * Checks how platform fonts become Qt fonts, how text is measured and how it is drawn into a
 * bitmap. ToQFont is tested first because the measuring tests build their expected values from it,
 * taking QFontMetrics of the converted font as the reference. The drawing tests then use
 * MeasureText for the cell that the ink must stay in. Qt's font classes need a running
 * QGuiApplication, and most tests here name DejaVu Sans as their face.
 */
#include "platform/graphics/Text.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>

namespace {

platform::Font Sans(int size = 20) {
  platform::Font font;
  font.Name = "DejaVu Sans";
  font.Size = size;
  return font;
}

TEST(ToQFont, DigitalFaceFallsBackToAnInstalledSegmentFont) {
  // With the real face installed there is no fallback to observe, and without the substitute there
  // is nothing to fall back to, so either case skips the test.
  if (QFontDatabase::hasFamily("DS-Digital")) GTEST_SKIP() << "DS-Digital itself is installed";
  if (!QFontDatabase::hasFamily("DSEG14 Classic")) GTEST_SKIP() << "fonts-dseg is not installed";
  platform::Font font;  // the default face
  // Stops here if the default face changes, since the next check would then no longer exercise the
  // fallback.
  ASSERT_EQ(font.Name, "DS-Digital");
  EXPECT_EQ(platform::ToQFont(font).family(), "DSEG14 Classic");
}

TEST(ToQFont, InstalledFacesAreKeptAndUnknownOnesGiveTheDesktopFont) {
  EXPECT_EQ(platform::ToQFont(Sans()).family(), "DejaVu Sans");
  platform::Font unknown = Sans();
  unknown.Name = "No Such Face Anywhere";
  // QFont::family() returns the name that was asked for, not the face Qt finds for it. The check
  // therefore passes only if ToQFont replaces the unknown name itself.
  EXPECT_EQ(platform::ToQFont(unknown).family(),
            QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST(ToQFont, SizeStylesAndGreyscaleAntialiasing) {
  struct Case {
    int style;
    bool bold, italic, underline, strikeOut;
  };
  // Style is a set of bits: each flag is tried alone to show that it switches on nothing else, and
  // 15 switches on all four together.
  for (const Case& c :
       {Case{0, false, false, false, false}, Case{platform::fsBold, true, false, false, false},
        Case{platform::fsItalic, false, true, false, false},
        Case{platform::fsUnderline, false, false, true, false},
        Case{platform::fsStrikeOut, false, false, false, true}, Case{15, true, true, true, true}}) {
    platform::Font font = Sans(17);
    font.Style = c.style;
    const QFont q = platform::ToQFont(font);
    EXPECT_EQ(q.pointSize(), 17);
    EXPECT_EQ(q.bold(), c.bold) << c.style;
    EXPECT_EQ(q.italic(), c.italic) << c.style;
    EXPECT_EQ(q.underline(), c.underline) << c.style;
    EXPECT_EQ(q.strikeOut(), c.strikeOut) << c.style;
    // The strategy is a bit mask too, so each flag is tested by itself. Without subpixel
    // antialiasing the edges of glyphs stay grey, which the DrawText tests depend on.
    EXPECT_TRUE(q.styleStrategy() & QFont::NoSubpixelAntialias);
    EXPECT_TRUE(q.styleStrategy() & QFont::PreferAntialias);
  }
}

TEST(MeasureText, AdvanceWidthAndCellHeightOfUtf8Text) {
  const platform::Font font = Sans();
  const QFontMetrics metrics(platform::ToQFont(font));
  // The last text has two-byte UTF-8 sequences. Measuring it byte by byte would count five
  // characters instead of three and give another width.
  for (const char* text : {"45 days, 12:34:56", "0", "\xC3\xA9t\xC3\xA9"}) {
    const platform::TextExtent extent = platform::MeasureText(font, text);
    EXPECT_EQ(extent.Width, metrics.horizontalAdvance(QString::fromUtf8(text))) << text;
    EXPECT_EQ(extent.Height, metrics.height());
  }
  // Empty text has no advance but keeps the height of the font's cell, since the height comes from
  // the font and not from the text.
  EXPECT_EQ(platform::MeasureText(font, "").Width, 0);
  EXPECT_GT(platform::MeasureText(font, "").Height, 0);
  EXPECT_LT(platform::MeasureText(font, "\xC3\xA9").Width,
            platform::MeasureText(font, "\xC3\xA9\xC3\xA9").Width);
}

// Measurements are remembered: asking again, in turn with other fonts, texts and scales, must
// still answer for the font, text and scale asked about.
TEST(MeasureText, InterleavedFontsTextsAndScalesEachGetTheirOwnExtent) {
  platform::Font bold = Sans(12);
  bold.Style = platform::fsBold;
  // The second font differs from the first only in size and the third only in style, so a
  // remembered extent looked up without either of these would be returned for the wrong font.
  const platform::Font fonts[] = {Sans(12), Sans(30), bold};
  const char* texts[] = {"0", "12:34"};
  // The first round measures each combination, and the second asks for the same ones again after
  // all the others have been in between.
  for (int round = 0; round < 2; ++round)
    for (const char* text : texts)
      for (const double scale : {1.0, 1.5})
        for (const platform::Font& font : fonts) {
          const QFontMetrics metrics(platform::ToQFont(font, scale));
          const platform::TextExtent extent = platform::MeasureText(font, text, scale);
          EXPECT_EQ(extent.Width, metrics.horizontalAdvance(QString::fromUtf8(text)))
              << text << " at " << font.Size << " style " << font.Style << " scale " << scale;
          EXPECT_EQ(extent.Height, metrics.height());
        }
  // A scaled font is the font at device pixels: half again as large at 1.5.
  EXPECT_EQ(platform::ToQFont(Sans(12), 1.5).pointSizeF(), 18);
}

// The fixture has the same name as the function under test, so the tests must write
// platform::DrawText; the bare name would mean this class.
class DrawText : public testing::Test {
 protected:
  platform::Bitmap Sheet(platform::TColor fill) const {
    platform::Bitmap sheet(60, 40);
    sheet.Fill(fill);
    return sheet;
  }
  platform::Font font_ = Sans();
};

TEST_F(DrawText, CellTopLeftLandsOnThePointAndInkStaysInTheCell) {
  const platform::TextExtent extent = platform::MeasureText(font_, "8M");
  platform::Bitmap origin = Sheet(platform::clWhite);
  platform::DrawText(origin, font_, 0, 0, "8M", platform::clBlack);
  platform::Bitmap moved = Sheet(platform::clWhite);
  platform::DrawText(moved, font_, 7, 4, "8M", platform::clBlack);

  int ink = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const std::uint8_t* p = moved.ScanLine(y) + 4 * x;
      // Any departure from pure white counts as ink, including the faintest antialiased edge.
      const bool inked = p[0] != 255 || p[1] != 255 || p[2] != 255;
      if (!inked) continue;
      ++ink;
      EXPECT_TRUE(x >= 7 && x < 7 + extent.Width && y >= 4 && y < 4 + extent.Height)
          << x << "," << y;
      // Greyscale antialiasing: black over white stays grey.
      EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << "," << y;
      // Moving the text must move its pixels unchanged: (10, 9) here is compared with (3, 5) in
      // the copy drawn at the origin.
      const std::uint8_t* q = origin.ScanLine(y - 4) + 4 * (x - 7);
      EXPECT_TRUE(std::equal(p, p + 3, q)) << "shifted copy differs at " << x << "," << y;
    }
  // Without a minimum of ink, a DrawText that drew nothing would pass the checks above.
  EXPECT_GT(ink, 50);
}

TEST_F(DrawText, TextColourBlendsOverTheExistingColour) {
  platform::Bitmap sheet = Sheet(platform::clBlack);
  platform::DrawText(sheet, font_, 2, 2, "8", platform::Rgb(255, 0, 0));
  // Red over black leaves blue and green at 0 under any coverage, while red rises with the
  // coverage and reaches 255 only where a glyph covers the pixel fully.
  int full = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const std::uint8_t* p = sheet.ScanLine(y) + 4 * x;
      EXPECT_EQ(p[0], 0);  // blue
      EXPECT_EQ(p[1], 0);  // green
      if (p[2] == 255) ++full;
    }
  EXPECT_GT(full, 10);
}

TEST_F(DrawText, EmptyTextOrBitmapDrawsNothing) {
  platform::Bitmap sheet = Sheet(platform::clWhite);
  platform::DrawText(sheet, font_, 0, 0, "", platform::clBlack);
  for (int i = 0; i < sheet.BytesPerLine() * sheet.Height(); i += 4)
    ASSERT_EQ(sheet.Bits()[i], 255);
  // A default bitmap has no pixels to compare; the call only has to return.
  platform::Bitmap empty;
  platform::DrawText(empty, font_, 0, 0, "8", platform::clBlack);
}

}  // namespace
