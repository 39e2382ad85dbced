#include "imaging/FrameComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "imaging/AlphaBitmap.h"
#include "platform/graphics/AlphaBlend.h"

namespace {

using AlphaBitmap::FrameLayers;
using platform::Bitmap;
using platform::PixelRect;

// The frame as the straightforward way composes it: layer over layer on the whole frame, each
// star tested on the frame as composed so far.
Bitmap Reference(const FrameLayers& layers) {
  Bitmap frame(layers.Width, layers.Height);
  for (const AlphaBitmap::Placed* p : {&layers.Skin, &layers.Text}) {
    if (p->Picture) platform::AlphaBlend(frame, p->X, p->Y, *p->Picture, p->Alpha);
  }
  if (!layers.Sprite.Picture) return frame;
  const Bitmap& sprite = *layers.Sprite.Picture;
  for (const FrameLayers::Star& star : layers.Stars) {
    if (!AlphaBitmap::IsOpaqueAt(frame, star.X, star.Y)) continue;
    platform::AlphaBlend(frame, star.X - sprite.Width() / 2, star.Y - sprite.Height() / 2, sprite,
                         star.Alpha);
  }
  return frame;
}

bool SamePixel(const Bitmap& a, const Bitmap& b, int x, int y) {
  return std::equal(a.ScanLine(y) + 4 * x, a.ScanLine(y) + 4 * x + 4, b.ScanLine(y) + 4 * x);
}

bool SameBytes(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bits(), a.Bits() + a.BytesPerLine() * a.Height(), b.Bits());
}

class Pictures {
 public:
  explicit Pictures(unsigned seed) : random_(seed) {}
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // Premultiplied pixels: many opaque, many transparent, and alphas around the stars' threshold.
  Bitmap Make(int width, int height) {
    Bitmap b(width, height);
    for (int i = 0; i < width * height; ++i) {
      std::uint8_t* p = b.Bits() + 4 * i;
      const int kind = Pick(5);
      p[3] = static_cast<std::uint8_t>(kind == 0   ? 0
                                       : kind == 1 ? 255
                                       : kind == 2 ? 155 + Pick(2)
                                                   : Pick(256));
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(Pick(p[3] + 1));
    }
    return b;
  }

 private:
  std::mt19937 random_;
};

// A long run of frames where stars move, twinkle, come and go and overlap each other, the text
// changes its picture, place and visibility, and now and then the frame's size, the skin or the
// sprite change: every frame is the one composed from nothing, the changed places cover every
// pixel that differs from the frame before, and frames where only stars changed are recomposed
// only at their sprites.
TEST(FrameComposer, EveryFrameIsTheWholeCompositionAndOnlyChangedPlacesAreRecomposed) {
  Pictures make(17);
  const Bitmap skins[] = {make.Make(40, 30), make.Make(40, 30), make.Make(25, 36)};
  // Each second's text picture is a new one, the last one freed: at the same address, perhaps.
  auto text = std::make_unique<Bitmap>(make.Make(36, 8));
  const Bitmap sprites[] = {make.Make(7, 7), make.Make(4, 5)};
  FrameLayers layers;
  layers.Width = 44;
  layers.Height = 40;
  layers.Skin = {&skins[0], 1, 2, 0};
  layers.Text = {text.get(), 1, 0, 30};
  layers.Sprite = {&sprites[0], 1};
  layers.Stars.resize(8);
  std::uint64_t serial = 1;
  AlphaBitmap::FrameComposer composer;
  std::vector<PixelRect> changed;
  Bitmap previous;
  int starsOnly = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    bool onlyStars = frame > 0;
    for (FrameLayers::Star& star : layers.Stars) {
      if (make.Pick(3) == 0) star = {make.Pick(layers.Width + 8) - 4, make.Pick(34) - 2, 0};
      star.Alpha = static_cast<std::uint8_t>(
          std::clamp(star.Alpha + (make.Pick(2) ? 10 : -10) * (1 + make.Pick(3)), 0, 255));
    }
    switch (make.Pick(40)) {
      case 0:  // the next second
        text.reset();
        text = std::make_unique<Bitmap>(make.Make(28 + make.Pick(16), 7 + make.Pick(3)));
        layers.Text.Picture = layers.Text.Picture ? text.get() : nullptr;
        layers.Text.Serial = ++serial;
        onlyStars = false;
        break;
      case 1:  // the days switched off or on
        layers.Text.Picture = layers.Text.Picture ? nullptr : text.get();
        onlyStars = false;
        break;
      case 2:  // the text placed by another width estimate
        layers.Text.X = make.Pick(9) - 4;
        onlyStars = false;
        break;
      case 3:
        layers.Width = 40 + make.Pick(8);
        onlyStars = false;
        break;
      case 4:  // another skin, perhaps drawn anew at the same address
        layers.Skin.Picture = &skins[make.Pick(3)];
        layers.Skin.Serial = ++serial;
        onlyStars = false;
        break;
      case 5:  // the stars switched off or on, or another sprite
        layers.Sprite = {make.Pick(3) == 0 ? nullptr : &sprites[make.Pick(2)], ++serial};
        onlyStars = false;
        break;
      default:
        break;
    }
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const Bitmap& composed = composer.Compose(layers, changed);
    const Bitmap expected = Reference(layers);
    ASSERT_TRUE(SameBytes(composed, expected));
    ASSERT_TRUE(SameBytes(*AlphaBitmap::ComposeFrame(layers), expected));
    if (previous.Width() == composed.Width() && previous.Height() == composed.Height()) {
      for (int y = 0; y < composed.Height(); ++y) {
        for (int x = 0; x < composed.Width(); ++x) {
          const bool inChanged = std::any_of(changed.begin(), changed.end(), [&](auto& r) {
            return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
          });
          if (!inChanged) {
            ASSERT_TRUE(SamePixel(composed, previous, x, y)) << x << "," << y;
          }
        }
      }
    }
    if (onlyStars && layers.Sprite.Picture) {
      ++starsOnly;
      for (const PixelRect& r : changed) {
        ASSERT_LE(r.Width(), layers.Sprite.Picture->Width());
        ASSERT_LE(r.Height(), layers.Sprite.Picture->Height());
      }
    }
    previous = composed;
  }
  EXPECT_GT(starsOnly, 1000);
}

// Clearing frees the frame; the next one is whole again.
TEST(FrameComposer, AfterClearingTheNextFrameIsComposedWhole) {
  Pictures make(3);
  const Bitmap skin = make.Make(20, 10);
  FrameLayers layers;
  layers.Width = 20;
  layers.Height = 10;
  layers.Skin = {&skin, 1};
  AlphaBitmap::FrameComposer composer;
  std::vector<PixelRect> changed;
  composer.Compose(layers, changed);
  composer.Compose(layers, changed);
  EXPECT_TRUE(changed.empty());
  composer.Clear();
  EXPECT_TRUE(SameBytes(composer.Compose(layers, changed), Reference(layers)));
  EXPECT_EQ(changed, (std::vector<PixelRect>{{0, 0, 20, 10}}));
}

}  // namespace
