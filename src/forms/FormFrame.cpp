// The frame: skin on top, countdown text with its shadow beneath, twinkling stars.
#include <algorithm>
#include <cstdint>

#include "countdown/Countdown.h"
#include "forms/uFrmVQCountdownClock.h"
#include "imaging/AlphaBitmap.h"
#include "imaging/PngConversion.h"
#include "platform/graphics/AlphaBlend.h"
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

}  // namespace

void TfrmVQCountdownClock::LoadSkin(const std::string& name) {
  // The steps due so far were taken on the skin they were due on.
  AdvanceStars();
  std::string skinName = name;
  std::filesystem::path path = platform::FindDataFile(DataFolders(), "skins", skinName, ".png");
  if (!std::filesystem::exists(path)) {
    skinName = "white";
    path = platform::FindDataFile(DataFolders(), "skins", skinName, ".png");
  }
  // Loaded aside first: a skin that cannot be read leaves the current one in place.
  auto png = std::make_unique<platform::PngImage>();
  png->LoadFromFile(path);
  auto bitmap = std::make_unique<platform::Bitmap>();
  AlphaBitmap::PngToPremultipliedBitmap(*png, *bitmap, kSkinFill);
  FSkinName = skinName;
  FSkinPng = std::move(png);
  FSkinBitmap = std::move(bitmap);
}

std::unique_ptr<platform::Bitmap> TfrmVQCountdownClock::ComposeFrame() {
  const auto text = AlphaBitmap::RenderTextBitmap(FCountdownText, Font, DisplayShadow1->isChecked(),
                                                  platform::clBlack);
  const int skinWidth = FSkinBitmap ? FSkinBitmap->Width() : 0;
  const int skinHeight = FSkinBitmap ? FSkinBitmap->Height() : 0;
  const int textWidthEstimate =
      platform::MeasureText(Font, "0").Width * (static_cast<int>(FCountdownText.size()) - 2);
  const int width = std::max(textWidthEstimate, skinWidth);
  auto frame = std::make_unique<platform::Bitmap>(width, skinHeight + text->Height());
  const int centre = std::max(kMinCentre, width / 2);

  if (FSkinBitmap) platform::AlphaBlend(*frame, centre - skinWidth / 2, 0, *FSkinBitmap, 255);
  if (ShowDays1->isChecked()) {
    platform::AlphaBlend(*frame, centre - textWidthEstimate / 2, skinHeight, *text, 255);
  }
  if (ShowRandomStars1->isChecked() && FStarBitmap) {
    for (const TStarState& star : FStars) {
      // A star placed on a larger skin than the current one may lie outside the frame.
      if (star.X < 0 || star.Y < 0 || star.X >= frame->Width() || star.Y >= frame->Height()) {
        continue;
      }
      if (!AlphaBitmap::IsOpaqueAt(*frame, star.X, star.Y)) continue;
      platform::AlphaBlend(*frame, star.X - FStarBitmap->Width() / 2,
                           star.Y - FStarBitmap->Height() / 2, *FStarBitmap,
                           static_cast<std::uint8_t>(star.Alpha));
    }
  }
  return frame;
}

void TfrmVQCountdownClock::OnDrawWidget() {
  if (!Visible()) return;
  AdvanceStars();
  FCountdownText = countdown::CountdownText(FDueDate, env_.Clock->Now());
  const auto frame = ComposeFrame();
  if (frame->Width() == 0 || frame->Height() == 0) return;
  Window.UpdateLayered(*frame, QPoint(Left, Top));
}

void TfrmVQCountdownClock::tmrRefreshTimer() {
  OnDrawWidget();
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
