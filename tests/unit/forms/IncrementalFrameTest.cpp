#include <QAction>
#include <algorithm>
#include <chrono>
#include <random>

#include "FormFixture.h"

namespace {

using namespace std::chrono_literals;

bool SameBytes(const platform::Bitmap& a, const platform::Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bits(), a.Bits() + a.BytesPerLine() * a.Height(), b.Bits());
}

bool SameBytes(const QImage& a, const platform::Bitmap& b) {
  if (a.width() != b.Width() || a.height() != b.Height()) return false;
  for (int y = 0; y < b.Height(); ++y) {
    if (!std::equal(b.ScanLine(y), b.ScanLine(y) + b.BytesPerLine(), a.constScanLine(y)))
      return false;
  }
  return true;
}

// Frames composed again only where they can have changed, against frames composed from nothing,
// over long runs of refreshes with every switch, skin, font and ratio change between them.
class IncrementalFrameTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    // Skins with every alpha, so that stars fall on pixels on both sides of the opacity test,
    // and sprites drawn before a star can turn its test; one skin smaller than the other, so that
    // stars placed on the larger one lie outside the frame.
    WriteGradientSkin("nice4", 200, 300);
    WriteGradientSkin("wide", 260, 120);
    WriteGradientSkin("white", 120, 100);
    WritePng(folder_ / "star.png", 9, 9, QColor(255, 255, 200, 170));
  }

  void WriteGradientSkin(const std::string& name, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        image.setPixelColor(x, y, QColor(200, 30 + y % 200, 30, (x * 7 + y * 3) % 256));
      }
    }
    ASSERT_TRUE(image.save(QString::fromStdString((folder_ / "skins" / (name + ".png")).string())));
  }

  void ChooseSkin(const std::string& name) {
    QAction item(QString::fromStdString(name));
    item.setObjectName(QString::fromStdString(name));
    form->inmSkinsClick(&item);
  }

  // One random change of what the frames show, or none.
  void ChangeSomething(std::mt19937& random) {
    auto flip = [](QAction* item) { item->setChecked(!item->isChecked()); };
    switch (std::uniform_int_distribution<int>(0, 59)(random)) {
      case 0:
        flip(form->DisplayShadow1);
        form->DisplayShadow1Click();
        break;
      case 1:
        flip(form->ShowDays1);
        break;
      case 2:
        flip(form->ShowRandomStars1);
        break;
      case 3:
        ChooseSkin(std::array{"nice4", "wide", "white"}[random() % 3]);
        break;
      case 4:
        form->Font.Size = 10 + static_cast<int>(random() % 20);
        break;
      case 5:
        form->Font.Color = random() % 0x1000000;
        break;
      case 6:  // the stars' table read after a long pause
        monotonic.now += 10s;
        break;
      default:
        break;
    }
  }

  // The clock moves on by up to 400 ms: the stars take their steps, the text its seconds.
  void TimePasses(std::mt19937& random) {
    const auto step = std::chrono::milliseconds(random() % 400);
    monotonic.now += step;
    clock.now += static_cast<double>(step.count()) / 86400000.0;
  }
};

TEST_F(IncrementalFrameTest, FramesAtAnyRatioAreTheWholeComposition) {
  CreateForm();
  std::mt19937 random(29);
  double ratio = 1;
  std::vector<platform::PixelRect> changed;
  for (int step = 0; step < 2000; ++step) {
    TimePasses(random);
    ChangeSomething(random);
    if (random() % 100 == 0) ratio = std::array{1.0, 2.0, 1.5}[random() % 3];
    form->AdvanceStars();
    SCOPED_TRACE(testing::Message() << "step " << step << " at ratio " << ratio);
    const platform::Bitmap& next = form->ComposeNextFrame(ratio, changed);
    ASSERT_TRUE(SameBytes(next, *form->ComposeFrame(ratio)));
  }
}

// Through the program's own path: the refresh tick composes the frame and hands the window the
// places that changed, and the window shows the whole composition.
TEST_F(IncrementalFrameTest, ShownFramesAreTheWholeCompositionThroughShowingAndHiding) {
  CreateForm();
  form->SetVisible(true);
  std::mt19937 random(31);
  for (int step = 0; step < 2500; ++step) {
    TimePasses(random);
    ChangeSomething(random);
    if (random() % 200 == 0) {
      form->SetVisible(false);
      form->SetVisible(true);
    }
    form->tmrRefreshTimer();
    SCOPED_TRACE(testing::Message() << "step " << step);
    const double ratio = form->Window.devicePixelRatioF();
    ASSERT_TRUE(SameBytes(form->Window.Frame(), *form->ComposeFrame(ratio)));
  }
}

}  // namespace
