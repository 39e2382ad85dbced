// The frame: skin on top, countdown text with its shadow beneath, twinkling stars.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "countdown/Countdown.h"
#include "forms/uFrmVQCountdownClock.h"
#include "imaging/AlphaBitmap.h"
#include "imaging/PngConversion.h"
#include "platform/graphics/AlphaBlend.h"
#include "platform/graphics/ScaledBitmap.h"
#include "platform/graphics/Text.h"
#include "platform/storage/DataFolders.h"

namespace {

constexpr int kStarStep = 10;
constexpr int kMaxStarAlpha = 255;
constexpr std::chrono::milliseconds kStarPeriod{25};
// The most steps from a star's placement to its next: placed with a start value below 5, it is at
// 255 after its 26th step, turns in the 27th, is at 0 after the 51st and to be placed after the
// 52nd: its 53rd step, 52 after the one that placed it, places it anew. So within this many steps
// every star is placed anew, and a longer catch-up would only draw the same kind of picture.
constexpr std::int64_t kStarCycleSteps = 52;
constexpr int kMinCentre = 5;
constexpr platform::TColor kSkinFill = platform::clGray;

// A length in logical pixels as device pixels.
int DeviceLength(int logical, double ratio) {
  return static_cast<int>(std::lround(logical * ratio));
}
// The device pixel under the middle of a logical one.
int DevicePixel(int logical, double ratio) {
  return static_cast<int>(std::floor((logical + 0.5) * ratio));
}

}  // namespace

void TfrmVQCountdownClock::LoadSkin(const std::string& name) {
  // The steps due so far were taken on the skin they were due on.
  AdvanceStars();
  std::string skinName = name;
  std::optional<std::filesystem::path> path =
      platform::FindDataFile(DataFolders(), "skins", skinName, ".png");
  // Only a skin that is not there gives way to white; one that is there but cannot be read is
  // reported by the loader.
  std::error_code unknown;
  if (!path || (!std::filesystem::exists(*path, unknown) && !unknown)) {
    skinName = "white";
    path = platform::FindDataFile(DataFolders(), "skins", skinName, ".png");
    if (!std::filesystem::exists(*path, unknown) && !unknown) {
      throw std::runtime_error(platform::NotFoundText("skin", DataFolders(), "skins", "white.png"));
    }
  }
  LoadSkinFile(*path);
  FSkinName = skinName;
}

void TfrmVQCountdownClock::LoadSkinFile(const std::filesystem::path& path) {
  // Loaded aside first: a skin that cannot be read leaves the current one in place.
  auto png = std::make_unique<platform::PngImage>();
  png->LoadFromFile(path);
  auto bitmap = std::make_unique<platform::Bitmap>();
  AlphaBitmap::PngToPremultipliedBitmap(*png, *bitmap, kSkinFill);
  auto twice = AlphaBitmap::LoadDoubleSizeBeside(path, kSkinFill);
  FSkinName = platform::NameWithoutExtension(path);
  FSkinPng = std::move(png);
  FSkinBitmap = std::move(bitmap);
  FSkinBitmap2x = std::move(twice);
  deviceSkin_ = {};
}

// At ratio 1 the 1x picture. Above 1 the 2x drawing where there is one, scaled down smoothly for
// ratios between 1 and 2 (it keeps more of the drawing's detail than the 1x picture scaled up),
// otherwise the 1x picture scaled up smoothly. Its size is always the 1x size times the ratio.
const platform::Bitmap* TfrmVQCountdownClock::AtRatio(const platform::Bitmap* base,
                                                      const platform::Bitmap* twice, double ratio,
                                                      DevicePicture& kept) {
  if (!base || ratio == 1) return base;
  if (kept.Bitmap && kept.Ratio == ratio) return kept.Bitmap.get();
  const int width = DeviceLength(base->Width(), ratio);
  const int height = DeviceLength(base->Height(), ratio);
  const platform::Bitmap& source = twice && ratio > 1 ? *twice : *base;
  if (source.Width() == width && source.Height() == height) {
    kept.Bitmap = std::make_unique<platform::Bitmap>(source);
  } else {
    kept.Bitmap = std::make_unique<platform::Bitmap>(platform::ScaledSmooth(source, width, height));
  }
  kept.Ratio = ratio;
  return kept.Bitmap.get();
}

const platform::Bitmap& TfrmVQCountdownClock::CountdownTextPicture(double ratio) {
  TextPicture& kept = FTextPicture;
  const bool shadow = DisplayShadow1->isChecked();
  if (!kept.Bitmap || kept.Text != FCountdownText || kept.Font != Font || kept.Shadow != shadow ||
      kept.Ratio != ratio) {
    kept.Bitmap =
        AlphaBitmap::RenderTextBitmap(FCountdownText, Font, shadow, platform::clBlack, ratio);
    kept.Text = FCountdownText;
    kept.Font = Font;
    kept.Shadow = shadow;
    kept.Ratio = ratio;
    ++kept.Renders;
  }
  return *kept.Bitmap;
}

std::unique_ptr<platform::Bitmap> TfrmVQCountdownClock::ComposeFrame(double ratio) {
  const platform::Bitmap& text = CountdownTextPicture(ratio);
  const platform::Bitmap* skin =
      AtRatio(FSkinBitmap.get(), FSkinBitmap2x.get(), ratio, deviceSkin_);
  const platform::Bitmap* sprite =
      AtRatio(FStarBitmap.get(), FStarBitmap2x.get(), ratio, deviceStar_);
  const int skinWidth = skin ? skin->Width() : 0;
  const int skinHeight = skin ? skin->Height() : 0;
  const int textWidthEstimate =
      platform::MeasureText(Font, "0", ratio).Width * (static_cast<int>(FCountdownText.size()) - 2);
  const int width = std::max(textWidthEstimate, skinWidth);
  auto frame = std::make_unique<platform::Bitmap>(width, skinHeight + text.Height());
  const int centre = std::max(DeviceLength(kMinCentre, ratio), width / 2);

  if (skin) platform::AlphaBlend(*frame, centre - skinWidth / 2, 0, *skin, 255);
  if (ShowDays1->isChecked()) {
    platform::AlphaBlend(*frame, centre - textWidthEstimate / 2, skinHeight, text, 255);
  }
  if (ShowRandomStars1->isChecked() && sprite) {
    for (const TStarState& star : FStars) {
      // Star points are logical pixels of the frame.
      const int x = DevicePixel(star.X, ratio);
      const int y = DevicePixel(star.Y, ratio);
      // A star placed on a larger skin than the current one may lie outside the frame.
      if (star.X < 0 || star.Y < 0 || x >= frame->Width() || y >= frame->Height()) continue;
      if (!AlphaBitmap::IsOpaqueAt(*frame, x, y)) continue;
      platform::AlphaBlend(*frame, x - sprite->Width() / 2, y - sprite->Height() / 2, *sprite,
                           static_cast<std::uint8_t>(star.Alpha));
    }
  }
  return frame;
}

std::unique_ptr<platform::Bitmap> TfrmVQCountdownClock::ComposeCountdownFrame(double ratio) {
  FCountdownText = countdown::CountdownText(FDueDate, env_.Clock->Now());
  return ComposeFrame(ratio);
}

void TfrmVQCountdownClock::OnDrawWidget() {
  if (!Visible()) return;
  AdvanceStars();
  const double ratio = Window.devicePixelRatioF();
  const auto frame = ComposeCountdownFrame(ratio);
  if (frame->Width() == 0 || frame->Height() == 0) return;
  Window.UpdateLayered(*frame, QPoint(Left, Top), ratio);
}

void TfrmVQCountdownClock::tmrRefreshTimer() {
  OnDrawWidget();
  DescribeCountdown();
  ChimeTest();
}

void TfrmVQCountdownClock::DisplayShadow1Click() {
  OnDrawWidget();
}

int TfrmVQCountdownClock::Random(int range) {
  if (range <= 0) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(random_);
}

// The stars have no timer of their own: nothing shows them between frames, so the steps of the
// periods that have passed are run when the table is read or the skin changes, in the order a
// 25 ms timer would have run them, drawing the same random numbers.
void TfrmVQCountdownClock::AdvanceStars() {
  const auto now = env_.Monotonic->Now();
  if (now <= FStarsAdvancedTo) return;
  const std::int64_t periods = (now - FStarsAdvancedTo) / kStarPeriod;
  FStarsAdvancedTo += periods * kStarPeriod;
  // After a long pause (a suspended or stopped process) one full cycle gives a fresh picture.
  for (std::int64_t i = std::min(periods, kStarCycleSteps); i > 0; --i) tStartsTimer();
}

void TfrmVQCountdownClock::tStartsTimer() {
  if (!FSkinBitmap) return;
  for (TStarState& star : FStars) {
    if (star.Phase == 0) {
      star.X = Random(FSkinBitmap->Width());
      star.Y = Random(FSkinBitmap->Height());
      star.Alpha = Random(kMaxStarAlpha);
      star.Phase = 1;
    }
    if (star.Phase == 1) {
      if (star.Alpha >= kMaxStarAlpha) {
        star.Phase = -1;
        star.Alpha -= kStarStep;
      } else {
        star.Alpha += kStarStep;
      }
    }
    if (star.Phase == -1) {
      if (star.Alpha > 0) {
        star.Alpha -= kStarStep;
      } else {
        star.Phase = 0;
      }
    }
    star.Alpha = std::clamp(star.Alpha, 0, kMaxStarAlpha);
  }
}
