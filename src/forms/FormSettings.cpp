// What survives a restart: placement, check marks, skin, sound, font, occasion, size and volume.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <iostream>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/storage/Autostart.h"

namespace {

// The largest size the font dialog offers. A hand-edited or damaged file may hold any number;
// a countdown at 2000 points is a frame of hundreds of megabytes, drawn five times a second.
constexpr std::int32_t kLargestFontSize = 512;
constexpr std::int32_t kDefaultFontSize = 16;
constexpr int kNormalSize = 100;

// Checks the radio item tagged `tag`, or where the group has none, the one tagged `fallback`.
void CheckTagged(const QActionGroup& group, int tag, int fallback) {
  QAction* fallbackItem = nullptr;
  for (QAction* item : group.actions()) {
    if (item->data().toInt() == tag) {
      item->setChecked(true);
      return;
    }
    if (item->data().toInt() == fallback) fallbackItem = item;
  }
  fallbackItem->setChecked(true);
}

}  // namespace

void TfrmVQCountdownClock::ConnectStorage() {
  const std::pair<const char*, QAction*> stored[] = {
      {"chbStartup.Checked", chbStartup},
      {"DisplayShadow1.Checked", DisplayShadow1},
      {"OnTop1.Checked", OnTop1},
      {"ShowHide1.Checked", ShowHide1},
      {"EveryHalfHour1.Checked", EveryHalfHour1},
      {"EveryHour1.Checked", EveryHour1},
      {"Never1.Checked", Never1},
      {"ShowRandomStars1.Checked", ShowRandomStars1},
      {"Christmas1.Checked", Christmas1},
      {"ChristmasJanuary71.Checked", ChristmasJanuary71},
      {"NewYear1.Checked", NewYear1},
      {"ChristmasDecember2420071.Checked", ChristmasDecember2420071},
      {"NotifyOnTheDay1.Checked", NotifyOnTheDay1},
      {"LockPosition1.Checked", LockPosition1},
  };
  for (const auto& [path, item] : stored) {
    FormStorage1.AddStoredProp(
        path, [item] { return item->isChecked(); },
        [item](bool checked) {
          if (item->isCheckable()) item->setChecked(checked);
        });
  }
  FormStorage1.OnRestorePlacement = [this] { FormStorage1RestorePlacement(); };
  // A kept line loses nothing, so it is no reason for a box at every start.
  FormStorage1.OnUnreadableLines = [](const std::string& text) {
    std::cerr << "glimmerpine: " << text << std::endl;
  };
  FormStorage1.OnSavePlacement = [this] { FormStorage1SavePlacement(); };
}

platform::WindowPlacement TfrmVQCountdownClock::CurrentPlacement() const {
  platform::WindowPlacement placement;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    placement.PixelsPerInch = qRound(screen->logicalDotsPerInch());
  }
  placement.Normal = {Left, Top, Left + Window.width(), Top + Window.height()};
  return placement;
}

std::vector<platform::Rect> TfrmVQCountdownClock::Screens() const {
  std::vector<platform::Rect> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    const platform::Rect r{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    screen == primary ? (void)screens.insert(screens.begin(), r) : screens.push_back(r);
  }
  return screens;
}

void TfrmVQCountdownClock::SetPosition(int left, int top) {
  Left = left;
  Top = top;
  Window.MoveTo(QPoint(left, top));
}

void TfrmVQCountdownClock::FormStorage1RestorePlacement() {
  // The size first: the skin is judged and the frame drawn at it. Any other number is 100 %.
  CheckTagged(*Sizes, FormStorage1.ReadInt("SizePercent", kNormalSize), kNormalSize);
  const std::optional<sound::ChimeVolume> volume =
      sound::ParseChimeVolume(FormStorage1.ReadText("ChimeVolume", ""));
  CheckTagged(*Volumes, static_cast<int>(volume.value_or(sound::ChimeVolume::Normal)),
              static_cast<int>(sound::ChimeVolume::Normal));
  FFoundPlace = FormStorage1.ReadText("foundPlace", "");
  FSelectedWeather = FormStorage1.ReadInt("SelectedWeather", 0);
  // A skin or an autostart entry that fails is reported and the restore goes on: stopping here
  // would leave the font unset and the due date at zero, counting from 1899.
  const std::string skin = FormStorage1.ReadText("sSkinName", "nice4");
  platform::RunHandler([&] { LoadSkin(skin); });
  FSoundName = FormStorage1.ReadText("sSoundName", "JingleBells");
  OnDrawWidget();
  platform::RunHandler([this] { chbStartupClick(); });
  RestoreFont();
  RestoreOwnOccasions();
  for (QAction* occasion : {ChristmasDecember2420071, Christmas1, ChristmasJanuary71, NewYear1}) {
    if (occasion->isChecked()) DueDateClick(occasion);
  }
  for (const OwnItem& own : FOwnOccasions) {
    if (own.Item->isChecked()) DueDateClick(own.Item);
  }
}

void TfrmVQCountdownClock::RestoreFont() {
  Font.Name = FormStorage1.ReadText("FontName", "DS-Digital");
  Font.Size = FormStorage1.ReadInt("FontSize", kDefaultFontSize);
  if (Font.Size < 1 || Font.Size > kLargestFontSize) Font.Size = kDefaultFontSize;
  Font.Color = static_cast<platform::TColor>(FormStorage1.ReadInt("FontColor", 16777215));
  Font.Style = FormStorage1.ReadInt("FontStyle", 0) & 0xFF;
}

void TfrmVQCountdownClock::FormStorage1SavePlacement() {
  FormStorage1.WriteText("foundPlace", FFoundPlace);
  FormStorage1.WriteInt("SelectedWeather", FSelectedWeather);
  FormStorage1.WriteText("sSkinName", FSkinName);
  FormStorage1.WriteText("sSoundName", FSoundName);
  FormStorage1.WriteText("FontName", Font.Name);
  FormStorage1.WriteInt("FontSize", Font.Size);
  FormStorage1.WriteInt("FontColor", static_cast<std::int32_t>(Font.Color));
  FormStorage1.WriteInt("FontStyle", Font.Style);
  SaveOwnOccasions();
  FormStorage1.WriteInt("SizePercent", SizePercent());
  FormStorage1.WriteText("ChimeVolume", sound::ChimeVolumeName(ChosenVolume()));
}

void TfrmVQCountdownClock::chbStartupClick() {
  const QString comment = QCoreApplication::translate("Autostart", platform::kAutostartComment);
  platform::SetAutostart(chbStartup->isChecked(), env_.ProgramPath,
                         {env_.Language, comment.toStdString()});
}
