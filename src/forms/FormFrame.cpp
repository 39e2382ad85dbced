// The frame: skin on top, countdown text with its shadow beneath, twinkling stars.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "countdown/Countdown.h"
#include "forms/ErrorText.h"
#include "forms/uFrmVQCountdownClock.h"
#include "imaging/AlphaBitmap.h"
#include "imaging/PngConversion.h"
#include "platform/desktop/MessageBox.h"
#include "platform/graphics/ScaledBitmap.h"
#include "platform/graphics/Text.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileErrors.h"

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
      throw platform::UserError(platform::NotFoundMessage(
          QT_TRANSLATE_NOOP("Errors", "There is no skin file \"%1\" in %2"), DataFolders(), "skins",
          "white.png"));
    }
  }
  LoadSkinFile(*path);
  FSkinName = skinName;
}

void TfrmVQCountdownClock::LoadSkinFile(const std::filesystem::path& path) {
  // The skin shown, from a file unchanged since, is not decoded again: the restore at the start
  // loads the default skin a second time. The stamp is taken before the read, so that a change
  // while the file is read shows at the next load.
  const std::optional<platform::FileStamp> stamp = platform::StampOf(path);
  const bool unchanged = FSkinBitmap && stamp && stamp == FSkinStamp && path == FDeviceSkin.File;
  // Loaded aside first: a skin that cannot be read leaves the current one in place.
  // The decoded file is not kept: nothing reads it after the conversion, and it is larger than
  // the bitmap.
  std::unique_ptr<platform::Bitmap> bitmap;
  if (!unchanged) {
    bitmap = std::make_unique<platform::Bitmap>();
    platform::PngImage png;
    png.LoadFromFile(path);
    AlphaBitmap::PngToPremultipliedBitmap(png, *bitmap, kSkinFill);
  }
  if (std::optional<platform::Message> over =
          FrameOverLimit(unchanged ? FSkinBitmap.get() : bitmap.get(), FrameRatio()))
    throw FrameTooLarge(platform::FileError(
        QT_TRANSLATE_NOOP("Errors", "Cannot show the skin \"%1\": %2"), path,
        platform::Message(QT_TRANSLATE_NOOP("Errors", "its frame would be %1"), {*over})));
  FSkinName = platform::NameWithoutExtension(path);
  if (!unchanged) FSkinBitmap = std::move(bitmap);
  FSkinStamp = stamp;
  skinSerial_ = ++pictureSerial_;
  FDeviceSkin = DevicePicture{.File = path, .Fill = kSkinFill};
}

// At ratio 1 the 1x picture, and nothing else kept. Above 1 the 2x drawing where there is one,
// scaled down smoothly for ratios between 1 and 2 (it keeps more of the drawing's detail than the
// 1x picture scaled up), otherwise the 1x picture scaled up smoothly. Its size is always the 1x
// size times the ratio. A 2x drawing that cannot be read is reported here, once.
AlphaBitmap::Placed TfrmVQCountdownClock::AtRatio(const platform::Bitmap* base,
                                                  std::uint64_t baseSerial, double ratio,
                                                  DevicePicture& kept) {
  if (!base || ratio == 1) {
    kept.Bitmap.reset();
    kept.Ratio = 0;
    return {base, baseSerial};
  }
  if (kept.Bitmap && kept.Ratio == ratio) return {kept.Bitmap.get(), kept.Serial};
  kept.Bitmap.reset();
  const int width = DeviceLength(base->Width(), ratio);
  const int height = DeviceLength(base->Height(), ratio);
  std::unique_ptr<platform::Bitmap> twice;
  if (ratio > 1 && !kept.TwiceUnreadable) {
    try {
      twice = AlphaBitmap::LoadDoubleSizeBeside(kept.File, kept.Fill);
    } catch (...) {
      kept.TwiceUnreadable = true;
      throw;
    }
  }
  const platform::Bitmap& source = twice ? *twice : *base;
  if (source.Width() != width || source.Height() != height) {
    kept.Bitmap = std::make_unique<platform::Bitmap>(platform::ScaledSmooth(source, width, height));
  } else if (twice) {
    kept.Bitmap = std::move(twice);
  } else {
    kept.Bitmap = std::make_unique<platform::Bitmap>(source);
  }
  kept.Ratio = ratio;
  kept.Serial = ++pictureSerial_;
  return {kept.Bitmap.get(), kept.Serial};
}

int TfrmVQCountdownClock::TextWidthEstimate(double ratio) const {
  return platform::MeasureText(Font, "0", ratio).Width *
         (static_cast<int>(FCountdownText.size()) - 2);
}

std::optional<platform::Message> TfrmVQCountdownClock::FrameOverLimit(const platform::Bitmap* skin,
                                                                      double ratio) {
  // The sizes ComposeFrame gives the frame, found without drawing anything.
  const int skinWidth = skin ? DeviceLength(skin->Width(), ratio) : 0;
  const int skinHeight = skin ? DeviceLength(skin->Height(), ratio) : 0;
  const platform::TextExtent text = AlphaBitmap::TextBitmapSize(FCountdownText, Font, ratio);
  const int width = std::max(TextWidthEstimate(ratio), skinWidth);
  const int height = skinHeight + text.Height;
  if (width <= kMaxFrameSide && height <= kMaxFrameSide &&
      std::int64_t{width} * height <= kMaxFramePixels) {
    return {};
  }
  std::ostringstream scale;
  scale << ratio;
  const auto number = [](auto n) { return platform::Message::Verbatim(std::to_string(n)); };
  return platform::Message(
      QT_TRANSLATE_NOOP("Errors",
                        "%1 x %2 pixels at scale %3, over the limit of %4 pixels a side and %5 "
                        "pixels in all"),
      {number(width), number(height), platform::Message::Verbatim(scale.str()),
       number(kMaxFrameSide), number(kMaxFramePixels)});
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

AlphaBitmap::FrameLayers TfrmVQCountdownClock::Layers(double ratio) {
  if (std::optional<platform::Message> over = FrameOverLimit(FSkinBitmap.get(), ratio)) {
    throw FrameTooLarge(platform::Message(
        QT_TRANSLATE_NOOP("Errors", "Cannot draw the frame: it would be %1"), {*over}));
  }
  // The pictures first: one that cannot be read stops the frame before anything has changed.
  const AlphaBitmap::Placed skin = AtRatio(FSkinBitmap.get(), skinSerial_, ratio, FDeviceSkin);
  const AlphaBitmap::Placed sprite = AtRatio(FStarBitmap.get(), starSerial_, ratio, FDeviceStar);
  const platform::Bitmap& text = CountdownTextPicture(ratio);
  const int skinWidth = skin.Picture ? skin.Picture->Width() : 0;
  const int skinHeight = skin.Picture ? skin.Picture->Height() : 0;
  const int textWidthEstimate = TextWidthEstimate(ratio);
  AlphaBitmap::FrameLayers layers;
  layers.Width = std::max(textWidthEstimate, skinWidth);
  layers.Height = skinHeight + text.Height();
  const int centre = std::max(DeviceLength(kMinCentre, ratio), layers.Width / 2);
  layers.Skin = skin;
  layers.Skin.X = centre - skinWidth / 2;
  if (ShowDays1->isChecked()) {
    layers.Text = {&text, static_cast<std::uint64_t>(FTextPicture.Renders),
                   centre - textWidthEstimate / 2, skinHeight};
  }
  if (ShowRandomStars1->isChecked() && sprite.Picture) {
    layers.Sprite = sprite;
    // Star points are logical pixels of the frame, each on the device pixel under it.
    for (const TStarState& star : FStars) {
      layers.Stars.push_back({DevicePixel(star.X, ratio), DevicePixel(star.Y, ratio),
                              static_cast<std::uint8_t>(star.Alpha)});
    }
  }
  return layers;
}

std::unique_ptr<platform::Bitmap> TfrmVQCountdownClock::ComposeFrame(double ratio) {
  return AlphaBitmap::ComposeFrame(Layers(ratio));
}

std::unique_ptr<platform::Bitmap> TfrmVQCountdownClock::ComposeCountdownFrame(double ratio) {
  FCountdownText = countdown::CountdownText(FDueDate, env_.Clock->Now());
  return ComposeFrame(ratio);
}

const platform::Bitmap& TfrmVQCountdownClock::ComposeNextFrame(
    double ratio, std::vector<platform::PixelRect>& changed) {
  FCountdownText = countdown::CountdownText(FDueDate, env_.Clock->Now());
  return composer_.Compose(Layers(ratio), changed);
}

void TfrmVQCountdownClock::ReleaseFramePictures() {
  FDeviceSkin.Bitmap.reset();
  FDeviceSkin.Ratio = 0;
  FDeviceStar.Bitmap.reset();
  FDeviceStar.Ratio = 0;
  composer_.Clear();
}

void TfrmVQCountdownClock::OnDrawWidget() {
  if (!Visible()) return;
  AdvanceStars();
  const double ratio = FrameRatio();
  const platform::Bitmap* frame = nullptr;
  try {
    frame = &ComposeNextFrame(ratio, changed_);
  } catch (const FrameTooLarge& refused) {
    // On a denser screen or with a larger font: the last frame stays, and the reason is told
    // once, not at every tick.
    if (FFrameRefused != refused.what()) {
      FFrameRefused = refused.what();
      platform::ShowErrorBox(ErrorText(refused.Text()));
    }
    return;
  }
  FFrameRefused.clear();
  if (frame->Width() == 0 || frame->Height() == 0) return;
  // The window shows each frame pixel on one screen pixel: at another size it is larger.
  Window.UpdateLayered(*frame, QPoint(Left, Top), Window.devicePixelRatioF(), &changed_);
}

int TfrmVQCountdownClock::SizePercent() const {
  return Sizes->checkedAction()->data().toInt();
}

double TfrmVQCountdownClock::FrameRatio() const {
  // The sizes are exact in binary: at 100 % the ratio is the screen's, to the last bit.
  return Window.devicePixelRatioF() * (SizePercent() / 100.0);
}

void TfrmVQCountdownClock::SizeClick() {
  OnDrawWidget();
  if (Visible()) KeepOrnamentVisible();
}

void TfrmVQCountdownClock::tmrRefreshTimer() {
  OnDrawWidget();
  DescribeCountdown();
  ChimeTest();
  NotifyTest();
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
