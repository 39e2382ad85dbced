// The ornament's size: the frame drawn at the size times the screen's ratio, shown from the
// same top-left place, with its input shape and keep-visible following.
#include <QImage>
#include <QRegion>

#include "SettingsFixture.h"
#include "platform/graphics/StraightAlpha.h"

namespace {

class SizeTest : public SettingsFixture {
 protected:
  // The form on the shipped data at the golden frames' moment, its stars as the frame renderer
  // draws them, shown with these settings.
  void ShowShippedOrnament(const std::string& settings) {
    WriteSettings(settings);
    clock.now = platform::EncodeDateTime({2026, 12, 20, 18, 30, 0, 0});
    form = std::make_unique<TfrmVQCountdownClock>(FormEnvironment{
        &clock, GLIMMER_PROGRAM_DIR, folder_ / "glimmerpine", SettingsFile(), {}, &monotonic});
    form->FStars = {};
    form->SeedStars(2412);
    for (int step = 0; step < 8; ++step) form->tStartsTimer();
    form->SetVisible(true);
  }
  // Pixels of the shown frame, in straight alpha by the program's rounding, that differ from
  // the golden frame's.
  int DifferingFromGolden(const char* golden) const {
    const QImage expected =
        QImage(QStringLiteral(GLIMMER_FIXTURES_DIR "/frames/") + QLatin1String(golden))
            .convertToFormat(QImage::Format_ARGB32);
    const QImage& shown = form->Window.Frame();
    EXPECT_EQ(shown.size(), expected.size());
    if (shown.size() != expected.size()) return -1;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = line[x];
        const auto a = static_cast<std::uint8_t>(qAlpha(p));
        const QRgb straight =
            qRgba(platform::Unpremultiply(static_cast<std::uint8_t>(qRed(p)), a),
                  platform::Unpremultiply(static_cast<std::uint8_t>(qGreen(p)), a),
                  platform::Unpremultiply(static_cast<std::uint8_t>(qBlue(p)), a), a);
        differing += straight != expected.pixel(x, y);
      }
    }
    return differing;
  }
};

TEST_F(SizeTest, AtNormalSizeTheShownFrameIsTheGoldenOne) {
  for (const char* settings : {"", "SizePercent=100\n"}) {
    SCOPED_TRACE(settings);
    ShowShippedOrnament(settings);
    EXPECT_EQ(DifferingFromGolden("nice4-x1.png"), 0);
    EXPECT_EQ(form->Window.size(), form->Window.Frame().size());
    form.reset();
  }
}

TEST_F(SizeTest, AtTwiceTheSizeTheWindowShowsTheTwiceFrameFromTheSamePlace) {
  ShowShippedOrnament("SizePercent=200\nNormPos=100,50,496,403\n");
  ASSERT_EQ(form->Window.devicePixelRatioF(), 1);
  EXPECT_EQ(DifferingFromGolden("nice4-x2.png"), 0);
  EXPECT_EQ(form->Window.size(), form->Window.Frame().size());
  EXPECT_EQ(form->Window.Place(), QPoint(100, 50));

  // Back to 100 %: the window halves and keeps its top-left place; the input shape covers the
  // frame's visible pixels at either size.
  QRegion large;
  for (const QRect& r : form->Window.ShapeRects()) large += r;
  Item(form->Size1, "100 %")->trigger();
  EXPECT_EQ(DifferingFromGolden("nice4-x1.png"), 0);
  EXPECT_EQ(form->Window.Place(), QPoint(100, 50));
  QRegion normal;
  for (const QRect& r : form->Window.ShapeRects()) normal += r;
  // The 2x drawing's and the text's edges may fall a pixel off twice the 1x ones.
  const QSize twice = normal.boundingRect().size() * 2;
  EXPECT_NEAR(large.boundingRect().width(), twice.width(), 2);
  EXPECT_NEAR(large.boundingRect().height(), twice.height(), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(SizeTest, AGrownOrnamentIsKeptOnTheScreen) {
  // 800x800 offscreen: at 100 % enough of the tree shows at 560,560; at 200 % too little does.
  ShowShippedOrnament("NormPos=560,560,956,913\n");
  EXPECT_EQ(form->Window.Place(), QPoint(560, 560));
  Item(form->Size1, "200 %")->trigger();
  const QPoint at = form->Window.Place();
  EXPECT_LT(at.x(), 560);
  EXPECT_LT(at.y(), 560);
  EXPECT_EQ(QPoint(form->Left, form->Top), at);
}

}  // namespace
