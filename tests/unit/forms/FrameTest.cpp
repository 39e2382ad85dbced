#include <QImage>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "FormFixture.h"
#include "imaging/AlphaBitmap.h"
#include "platform/graphics/Text.h"

namespace {

std::uint8_t AlphaAt(const platform::Bitmap& b, int x, int y) {
  return b.ScanLine(y)[x * 4 + 3];
}

class FrameTest : public FormFixture {};

TEST_F(FrameTest, FrameHoldsSkinOnTopAndTextBeneathPlacedByTheWidthEstimate) {
  CreateForm();
  form->FCountdownText = "45 days, 12:34:56";
  const auto frame = form->ComposeFrame();
  const auto text = AlphaBitmap::RenderTextBitmap(form->FCountdownText, form->Font, true, 0);
  const int estimate = platform::MeasureText(form->Font, "0").Width * 15;
  const int width = std::max(estimate, 200);
  EXPECT_EQ(frame->Width(), width);
  EXPECT_EQ(frame->Height(), 300 + text->Height());
  const int skinLeft = std::max(5, width / 2) - 100;
  EXPECT_EQ(AlphaAt(*frame, skinLeft, 0), 255);
  EXPECT_EQ(AlphaAt(*frame, skinLeft + 199, 299), 255);
  if (skinLeft > 0) {
    EXPECT_EQ(AlphaAt(*frame, skinLeft - 1, 10), 0);
  }
}

TEST_F(FrameTest, DaysSwitchedOffLeavesTheTextStripTransparentButKeepsItsHeight) {
  CreateForm();
  form->FCountdownText = "3 days, 01:02:03";
  const int withText = form->ComposeFrame()->Height();
  form->ShowDays1->setChecked(false);
  const auto frame = form->ComposeFrame();
  EXPECT_EQ(frame->Height(), withText);
  for (int y = 300; y < frame->Height(); ++y) {
    for (int x = 0; x < frame->Width(); ++x) ASSERT_EQ(AlphaAt(*frame, x, y), 0) << x << "," << y;
  }
}

TEST_F(FrameTest, StarsShowOnlyOnPixelsWithAlphaAbove155) {
  // Left half alpha 155, right half 156: a star shows on the right only.
  QImage skin(200, 100, QImage::Format_ARGB32);
  skin.fill(QColor(0, 0, 0, 155));
  for (int y = 0; y < 100; ++y) {
    for (int x = 100; x < 200; ++x) skin.setPixelColor(x, y, QColor(0, 0, 0, 156));
  }
  ASSERT_TRUE(skin.save(QString::fromStdString((folder_ / "skins" / "nice4.png").string())));
  CreateForm();
  form->FCountdownText = "1 days, 00:00:00";
  form->FStars = {};
  // Star points are frame coordinates; the skin is centred in a frame at least as wide.
  const int left = std::max(5, form->ComposeFrame()->Width() / 2) - 100;
  form->FStars[0] = {left + 50, 50, 255, 1};
  form->FStars[1] = {left + 150, 50, 255, 1};
  form->FStars[2] = {5000, 5000, 255, 1};  // outside the frame: skipped
  const auto plain = [&] {
    form->ShowRandomStars1->setChecked(false);
    auto f = form->ComposeFrame();
    form->ShowRandomStars1->setChecked(true);
    return f;
  }();
  const auto starred = form->ComposeFrame();
  auto same = [&](int x, int y) {
    return std::equal(plain->ScanLine(y) + x * 4, plain->ScanLine(y) + x * 4 + 4,
                      starred->ScanLine(y) + x * 4);
  };
  EXPECT_TRUE(same(left + 50, 50));
  EXPECT_FALSE(same(left + 150, 50));
}

std::uint32_t PixelAt(const platform::Bitmap& b, int x, int y) {
  std::uint32_t argb;
  std::memcpy(&argb, b.ScanLine(y) + 4 * x, 4);
  return argb;
}

// On a HiDPI screen the frame is in device pixels: the skin's 2x drawing where there is one
// (scaled down for ratios below 2), otherwise the 1x skin scaled up; the text at the same scale.
TEST_F(FrameTest, DeviceFrameTakesTheSkinsDoubleSizeDrawingOrScalesThe1xOne) {
  const std::uint32_t red = 0xFFC81E1Eu;    // nice4.png of the fixture
  const std::uint32_t green = 0xFF1EC81Eu;  // nice4@2x.png when written
  struct Case {
    double ratio;
    bool twice;
    std::uint32_t shows;
  };
  for (const Case c : {Case{1, true, red}, Case{2, true, green}, Case{1.5, true, green},
                       Case{1.25, true, green}, Case{2, false, red}, Case{1.5, false, red}}) {
    std::filesystem::remove(folder_ / "skins" / "nice4@2x.png");
    if (c.twice) WriteSkin("nice4@2x", 400, 600, QColor(30, 200, 30, 255));
    CreateForm();
    form->FCountdownText = "45 days, 12:34:56";
    const auto frame = form->ComposeFrame(c.ratio);
    const auto text =
        AlphaBitmap::RenderTextBitmap(form->FCountdownText, form->Font, true, 0, c.ratio);
    const int skinWidth = static_cast<int>(std::lround(200 * c.ratio));
    const int skinHeight = static_cast<int>(std::lround(300 * c.ratio));
    const int estimate = platform::MeasureText(form->Font, "0", c.ratio).Width * 15;
    const int width = std::max(estimate, skinWidth);
    SCOPED_TRACE(testing::Message()
                 << "ratio " << c.ratio << (c.twice ? " with" : " without") << " a 2x drawing");
    ASSERT_EQ(frame->Width(), width);
    ASSERT_EQ(frame->Height(), skinHeight + text->Height());
    const int skinLeft = width / 2 - skinWidth / 2;
    EXPECT_EQ(PixelAt(*frame, skinLeft, 0), c.shows);
    EXPECT_EQ(PixelAt(*frame, skinLeft + skinWidth - 1, skinHeight - 1), c.shows);
    if (skinLeft > 0) {
      EXPECT_EQ(PixelAt(*frame, skinLeft - 1, 10), 0u);
    }
    EXPECT_EQ(PixelAt(*frame, 0, skinHeight) >> 24, 0u);  // the text strip begins
  }
}

// The 2x drawings cost memory only while a screen above ratio 1 shows the ornament: read by the
// first frame that needs them, kept while the frames stay at that ratio, and dropped by a frame at
// ratio 1 and by hiding.
TEST_F(FrameTest, HiDpiDrawingsAreReadWhenFirstNeededAndDroppedAtRatio1AndWhenHidden) {
  const std::uint32_t green = 0xFF1EC81Eu, blue = 0xFF1E1EC8u;
  WriteSkin("nice4@2x", 400, 600, QColor(30, 200, 30, 255));
  WritePng(folder_ / "star@2x.png", 10, 10, QColor(255, 255, 200, 255));
  CreateForm();
  form->FCountdownText = "45 days, 12:34:56";
  const auto skinCorner = [&](double ratio) {
    const auto frame = form->ComposeFrame(ratio);
    const int skinWidth = static_cast<int>(std::lround(200 * ratio));
    return PixelAt(*frame, frame->Width() / 2 - skinWidth / 2, 0);
  };
  const auto held = [&] { return form->FDeviceSkin.Bitmap || form->FDeviceStar.Bitmap; };
  EXPECT_FALSE(held());
  skinCorner(1);
  EXPECT_FALSE(held());
  EXPECT_EQ(skinCorner(2), green);
  ASSERT_TRUE(form->FDeviceSkin.Bitmap && form->FDeviceStar.Bitmap);
  EXPECT_EQ(form->FDeviceSkin.Bitmap->Width(), 400);  // the drawing itself, not a copy beside it
  WriteSkin("nice4@2x", 400, 600, QColor(30, 30, 200, 255));
  EXPECT_EQ(skinCorner(2), green);  // kept
  skinCorner(1);
  EXPECT_FALSE(held());
  EXPECT_EQ(skinCorner(2), blue);  // read again

  form->SetVisible(true);
  std::vector<platform::PixelRect> changed;
  form->ComposeNextFrame(2, changed);
  EXPECT_TRUE(held());
  form->SetVisible(false);
  EXPECT_FALSE(held());
}

// Star points are logical: on a 2x screen a star lands on the device pixel under its point.
TEST_F(FrameTest, StarsLandOnTheDevicePixelUnderTheirLogicalPoint) {
  CreateForm();
  form->FCountdownText = "1 days, 00:00:00";
  const int left = std::max(5, form->ComposeFrame()->Width() / 2) - 100;
  form->FStars = {};
  form->FStars[0] = {left + 150, 120, 255, 1};
  form->ShowRandomStars1->setChecked(false);
  const auto plain = form->ComposeFrame(2);
  form->ShowRandomStars1->setChecked(true);
  const auto starred = form->ComposeFrame(2);
  EXPECT_NE(PixelAt(*starred, 2 * (left + 150) + 1, 241),
            PixelAt(*plain, 2 * (left + 150) + 1, 241));
  // The 5-pixel sprite is 10 device pixels wide: nothing 6 device pixels away changes.
  EXPECT_EQ(PixelAt(*starred, 2 * (left + 150) + 7, 241),
            PixelAt(*plain, 2 * (left + 150) + 7, 241));
  EXPECT_EQ(PixelAt(*starred, left + 150, 120), PixelAt(*plain, left + 150, 120));
}

bool SameBytes(const platform::Bitmap& a, const platform::Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bits(), a.Bits() + a.BytesPerLine() * a.Height(), b.Bits());
}

// Frames reuse the text picture until something it shows changes; the kept picture is always the
// one its text, font, shadow switch and ratio give.
TEST_F(FrameTest, TextPictureIsDrawnAnewOnlyWhenTextFontShadowOrRatioChange) {
  CreateForm();
  form->FCountdownText = "45 days, 12:34:56";
  using Form = TfrmVQCountdownClock;
  struct Step {
    const char* change;
    std::function<void(Form&)> apply;
    double ratio;
    int renders;  // pictures the next frame draws
  };
  const Step steps[] = {
      {"first frame", [](Form&) {}, 1, 1},
      {"nothing", [](Form&) {}, 1, 0},
      {"the next second", [](Form& f) { f.FCountdownText = "45 days, 12:34:55"; }, 1, 1},
      {"font face", [](Form& f) { f.Font.Name = "DejaVu Sans"; }, 1, 1},
      {"font size", [](Form& f) { f.Font.Size = 20; }, 1, 1},
      {"font style", [](Form& f) { f.Font.Style = platform::fsBold; }, 1, 1},
      {"font colour", [](Form& f) { f.Font.Color = 0x00FF00; }, 1, 1},
      {"shadow switch",
       [](Form& f) { f.DisplayShadow1->setChecked(!f.DisplayShadow1->isChecked()); }, 1, 1},
      {"device pixel ratio", [](Form&) {}, 2, 1},
      {"nothing at ratio 2", [](Form&) {}, 2, 0},
      {"days hidden", [](Form& f) { f.ShowDays1->setChecked(false); }, 2, 0},
      {"stars hidden", [](Form& f) { f.ShowRandomStars1->setChecked(false); }, 2, 0},
      {"another skin", [](Form& f) { f.LoadSkin("white"); }, 2, 0},
      {"ratio back", [](Form&) {}, 1, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply(*form);
    const int before = form->FTextPicture.Renders;
    form->ComposeFrame(step.ratio);
    EXPECT_EQ(form->FTextPicture.Renders - before, step.renders);
    const auto fresh = AlphaBitmap::RenderTextBitmap(
        form->FCountdownText, form->Font, form->DisplayShadow1->isChecked(), 0, step.ratio);
    EXPECT_TRUE(SameBytes(*form->FTextPicture.Bitmap, *fresh));
  }
}

TEST_F(FrameTest, StarAnimationBrightensTurnsAndFades) {
  CreateForm();
  form->FStars = {};
  for (auto& s : form->FStars) s = {10, 10, 0, -1};  // faded out: to be placed next
  form->FStars[0] = {10, 10, 250, 1};
  form->tStartsTimer();
  EXPECT_EQ(form->FStars[0].Alpha, 255);
  EXPECT_EQ(form->FStars[1].Phase, 0);  // faded out: turned in this tick
  form->tStartsTimer();
  EXPECT_EQ(form->FStars[0].Alpha, 235);
  EXPECT_EQ(form->FStars[0].Phase, -1);
  // ...and placed in the second, somewhere on the skin, already 10 brighter.
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(form->FStars[i].Phase, 1);
    EXPECT_GE(form->FStars[i].X, 0);
    EXPECT_LT(form->FStars[i].X, 200);
    EXPECT_LT(form->FStars[i].Y, 300);
    EXPECT_GE(form->FStars[i].Alpha, 10);
    EXPECT_LE(form->FStars[i].Alpha, 255);
  }
}

TEST_F(FrameTest, MissingSkinFallsBackToWhiteAndUnreadableSkinKeepsTheCurrentOne) {
  CreateForm();
  form->LoadSkin("no-such-skin");
  EXPECT_EQ(form->FSkinName, "white");
  EXPECT_EQ(form->FSkinBitmap->Width(), 120);
  Touch("skins/broken.png");
  EXPECT_THROW(form->LoadSkin("broken"), std::exception);
  EXPECT_EQ(form->FSkinName, "white");
  ASSERT_TRUE(form->FSkinBitmap);
  EXPECT_EQ(form->FSkinBitmap->Width(), 120);
}

// The skin shown is decoded once however often it is loaded, and again once its file changed,
// also when the change kept its modification time.
TEST_F(FrameTest, ASkinIsReadAgainOnlyWhenItsFileChanged) {
  const std::filesystem::path file = folder_ / "skins" / "nice4.png";
  const auto firstPixel = [this] {
    return std::vector<std::uint8_t>(form->FSkinBitmap->ScanLine(0),
                                     form->FSkinBitmap->ScanLine(0) + 4);
  };
  const struct {
    const char* change;
    bool keepTime;
  } cases[] = {{"rewritten", false}, {"rewritten with its old time", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    WriteSkin("nice4", 200, 300, QColor(200, 30, 30, 255));
    CreateForm();
    const platform::Bitmap* shown = form->FSkinBitmap.get();
    const std::vector<std::uint8_t> red = firstPixel();
    form->LoadSkin("nice4");
    EXPECT_EQ(form->FSkinBitmap.get(), shown);

    const auto time = std::filesystem::last_write_time(file);
    WriteSkin("nice4", 200, 300, QColor(30, 30, 200, 255));
    if (c.keepTime) std::filesystem::last_write_time(file, time);
    form->LoadSkin("nice4");
    EXPECT_NE(firstPixel(), red);
    form.reset();
  }
}

TEST_F(FrameTest, MissingStarSpriteGivesOneBoxAndTheOrnamentRunsWithoutStars) {
  std::filesystem::remove(folder_ / "star.png");
  CreateForm();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("star.png"), std::string::npos);
  form->FCountdownText = "1 days, 00:00:00";
  form->FStars[0] = {100, 100, 255, 1};
  EXPECT_NO_THROW(form->ComposeFrame());
}

TEST_F(FrameTest, NoFrameIsDrawnWhileHidden) {
  CreateForm();
  form->FCountdownText = "unchanged";
  form->OnDrawWidget();
  EXPECT_EQ(form->FCountdownText, "unchanged");
}

}  // namespace

namespace {

// The longest countdown in the largest font the settings take fits the frame's limit at scale 1;
// at scale 4 it does not, and the running ornament then keeps its last frame and says why once,
// not at every tick, until a frame can be drawn again.
TEST_F(FrameTest, FrameOverTheLimitKeepsTheLastFrameAndIsToldOnce) {
  CreateForm();
  form->SetVisible(true);
  form->Font.Size = 512;
  form->FCountdownText = "364 days, 23:59:59";
  EXPECT_FALSE(form->FrameOverLimit(form->FSkinBitmap.get(), 1));
  const std::string over = form->FrameOverLimit(form->FSkinBitmap.get(), 4).value().English();
  EXPECT_NE(over.find(" pixels at scale 4, over the limit of 16384 pixels a side"),
            std::string::npos)
      << over;
  EXPECT_THROW(form->ComposeFrame(4), FrameTooLarge);

  form->Font.Size = 16;
  form->OnDrawWidget();
  const QSize small = form->Window.size();
  form->Font.Size = 512 * 8;  // over the limit at this screen's scale, whatever it is
  form->OnDrawWidget();
  form->OnDrawWidget();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Cannot draw the frame: it would be ", 0), 0u) << boxes[0];
  EXPECT_EQ(form->Window.size(), small);
  form->Font.Size = 16;
  form->OnDrawWidget();
  form->Font.Size = 512 * 8;
  form->OnDrawWidget();
  EXPECT_EQ(boxes.size(), 2u);
  form->SetVisible(false);
}

}  // namespace
