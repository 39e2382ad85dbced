#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSystemTrayIcon>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "countdown/OwnOccasion.h"
#include "imaging/FrameComposer.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/MonotonicClock.h"
#include "platform/desktop/ChooseWindow.h"
#include "platform/desktop/CountdownTip.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/Notification.h"
#include "platform/desktop/ScreenWatch.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PngImage.h"
#include "platform/storage/FileStamp.h"
#include "platform/storage/FormStorage.h"
#include "platform/storage/Message.h"
#include "platform/timers/MinuteTimer.h"
#include "platform/timers/Timer.h"
#include "sound/ChimeVolume.h"

struct TStarState {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Alpha = 0;
  std::int32_t Phase = 0;  // 0: to be placed, 1: brightening, -1: fading
  bool operator==(const TStarState&) const = default;
};

// What the form takes from its surroundings; tests pass fixed clocks and a folder of their own.
// A frame over the limits of TfrmVQCountdownClock::FrameOverLimit is refused with this error.
struct FrameTooLarge : platform::UserError {
  using platform::UserError::UserError;
};

struct FormEnvironment {
  const platform::Clock* Clock;
  std::filesystem::path ProgramFolder;  // the shipped data: skins/, sounds/, star.png, icons
  std::filesystem::path ProgramPath;    // the executable, for the autostart entry
  std::filesystem::path SettingsFile;
  std::filesystem::path UserDataFolder;  // the user's skins/ and sounds/, ahead of the shipped
  // Counts the star animation's periods and seeds the random generator.
  const platform::MonotonicClock* Monotonic = &platform::SteadyClock::Instance();
  // The language of the program's texts as a locale key ("de", "pt_BR"); empty for English.
  std::string Language = {};
  // Shows a desktop notification with this summary.
  std::function<void(const QString&)> Notify = platform::Notify;
};

// The file name (without extension) a skin or sound item of the menu stands for, as bytes.
std::string FileItemName(const QAction& item);

// The ornament: one form that owns its window, menu, tray icon, timers, settings store and
// media player. Its handlers carry the names of the events they serve and are public so the
// menu, the timers, the tray and the tests can drive them alike.
class TfrmVQCountdownClock : private platform::PlacementHost {
  FormEnvironment env_;

 public:
  explicit TfrmVQCountdownClock(FormEnvironment environment);
  ~TfrmVQCountdownClock() override;
  TfrmVQCountdownClock(const TfrmVQCountdownClock&) = delete;
  TfrmVQCountdownClock& operator=(const TfrmVQCountdownClock&) = delete;

  // Showing runs the settings restore and FormShow before the window appears; hiding saves.
  void SetVisible(bool visible);
  bool Visible() const { return FVisible; }
  void Close();
  // The session ends (a signal, the session manager): saved as Close saves, with any failure
  // reported on standard error, since there may be no screen left.
  void SaveForSessionEnd();
  // A signal to end: open boxes close and the event loop quits. The handler that opened a box
  // runs to its end first, so FinishSession saves once no handler is running any more.
  void EndSession();
  bool SessionEnding() const { return FEnding; }
  // The connection to the display broke, and the program ends as this returns: saved as Close
  // saves, from what the form holds, with any failure on standard error.
  void SaveForLostDisplay();
  void FinishSession();
  // Another start of the program asks for the ornament: shown as the tray icon shows it.
  void ShowRequested();

  // Window and lifecycle
  void FormCreate();
  void FormShow();
  void FormActivate();
  // A left drag moves the ornament, unless its position is locked.
  void FormMouseMove(Qt::MouseButtons buttons);
  void FormHide();
  void FormClose();
  void FormDestroy();
  void RxTrayIcon1Click();
  void ShowHide1Click();
  void OnTop1Click();
  void Exit1Click();
  void ScreenWatch1Change();
  // Brings the ornament back onto the screens when too little of its frame shows there.
  void KeepOrnamentVisible();

  // Skins and sounds: the user's folder first, so a user's file wins over a shipped one.
  std::vector<std::filesystem::path> DataFolders() const;

  // Frame, skin and stars
  void LoadSkin(const std::string& name);
  // The skin from a PNG file, named after the file; NAME@2x.png beside it is its HiDPI drawing.
  void LoadSkinFile(const std::filesystem::path& path);
  void OnDrawWidget();
  // The ornament's size in percent (75, 100, 150 or 200), as checked in the Size submenu.
  int SizePercent() const;
  // Device pixels of the frame to a logical pixel: the screen's ratio times the size.
  double FrameRatio() const;
  void SizeClick();
  // The most a frame may cost, in device pixels: its cost grows with the square of the screen's
  // scale (a 16384-pixel square took 94 s and 2.3 GB). At most 2^24 pixels in all (64 MiB), as
  // a skin file may have, and 16384 a side, within the windows and textures of common window
  // systems. The longest countdown in the largest font (about 8900 x 1000 pixels in the default
  // face) still fits at scale 1.
  static constexpr int kMaxFrameSide = 16384;
  static constexpr std::int64_t kMaxFramePixels = std::int64_t{4096} * 4096;
  // Why the frame with this skin (its 1x picture) at the ratio would be over those limits, as
  // "W x H pixels at scale R, over the limit ..."; nothing when it is within them.
  std::optional<platform::Message> FrameOverLimit(const platform::Bitmap* skin, double ratio);
  // The frame in device pixels for a screen with `ratio` of them to a logical pixel, composed
  // from nothing. Throws FrameTooLarge, before drawing anything, for a frame over the limits.
  std::unique_ptr<platform::Bitmap> ComposeFrame(double ratio = 1);
  // The countdown text of this moment, then its frame.
  std::unique_ptr<platform::Bitmap> ComposeCountdownFrame(double ratio);
  // The same frame as the one to show next: the last one, composed again only where it can
  // differ from it; `changed` receives those places.
  const platform::Bitmap& ComposeNextFrame(double ratio, std::vector<platform::PixelRect>& changed);
  void tmrRefreshTimer();
  // One step of the star animation, one 25 ms period's worth.
  void tStartsTimer();
  // Runs the steps of the periods that have passed since the last advance.
  void AdvanceStars();
  int Random(int range);
  // Seeds the stars' random generator (creation seeds it from the clock).
  void SeedStars(std::uint32_t seed) { random_.seed(seed); }
  void DisplayShadow1Click();

  // Occasions and the tip
  // Captions the occasions with the years of their next occurrences.
  void CaptionOccasions();
  void DueDateClick(QAction* sender);
  void CreateCountdownTip(const QString& title, const QString& text, platform::TColor background,
                          platform::TColor textColour);
  // The window's accessible description: the tip's text and the time left in words, handed over
  // when the occasion changed or the minutes left did.
  void DescribeCountdown(bool occasionChanged = false);

  // Own occasions, after the four under Due Date
  // Asks for an occasion in the dialog and adds it.
  void AnotherDate1Click();
  // Adds it after the other own occasions and chooses it; false, adding nothing, at the limit.
  bool AddOwnOccasion(const countdown::OwnOccasion& occasion);
  void RemoveOwnOccasion(QAction* item);
  // The own occasion an item of the "Due Date" submenu stands for, or nullptr.
  const countdown::OwnOccasion* OwnOccasionOf(const QAction* item) const;
  // The own occasions and their check marks from the settings, and back.
  void RestoreOwnOccasions();
  void SaveOwnOccasions();

  // Notifies once when the chosen occasion's due moment has come since the last test.
  void NotifyTest();

  // Chimes
  void ChimeTest();
  void PlaySound();
  void tFadeTimer();
  void inmSoundsClick(QAction* sender);
  // The chosen sound once, whatever the chimes' frequency.
  void PlayNow1Click();
  // The player's level for the chosen volume and sound.
  void VolumeClick();
  sound::ChimeVolume ChosenVolume() const;

  // Menu and tray
  void PopupMenu1Popup();
  void AddSkinItem(const std::string& name);
  void AddSoundItem(const std::string& name);
  void inmSkinsClick(QAction* sender);
  void EditCurrentSkin1Click();
  // Makes the user's skins folder where it is missing and hands it to the desktop's opener.
  void OpenSkinsFolder1Click();

  // Settings
  void FormStorage1RestorePlacement();
  // The countdown's font from the settings (their defaults where none are stored).
  void RestoreFont();
  void FormStorage1SavePlacement();
  void chbStartupClick();

  // Links
  void OpenWebPage(std::uint8_t link);
  void About1Click();
  void DownloadItem1Click();
  void DownloadItem2Click();
  void ellaFriend1Click();

  // Components
  std::unique_ptr<platform::OrnamentWindow> window_ =
      platform::CreateOrnamentWindow(QStringLiteral("FREE Glimmerpine"));
  platform::OrnamentWindow& Window = *window_;
  QMenu PopupMenu1;
  QAction *About1, *ellaFriend1, *DownloadItem1, *DownloadItem2, *ShowHide1;
  QMenu *Download1, *DueDate1, *Skins1, *Sounds1, *Settings1;
  QAction *ChristmasDecember2420071, *Christmas1, *NewYear1, *ChristmasJanuary71;
  QAction *EveryHour1, *EveryHalfHour1, *Never1, *N5;
  QAction *Font1, *chbStartup, *OnTop1, *DisplayShadow1, *ShowDays1, *ShowRandomStars1, *Exit1;
  QActionGroup* FOccasionGroup;
  QAction *AnotherDate1, *NotifyOnTheDay1;
  QMenu* Remove1;
  QAction *LockPosition1, *PlayNow1, *OpenSkinsFolder1;
  QMenu *Size1, *Volume1;
  // Tagged with the size in percent, and with the volume's sound::ChimeVolume.
  QActionGroup *Sizes, *Volumes;
  // The separators that close the lists of skin and sound files, which each popup lists anew.
  QAction *SkinsEnd, *SoundsEnd;
  // They tick on in the modal loops of boxes, menus and dialogs, also in a box that a tick of
  // their own opened.
  platform::Timer tmrRefresh, tFade;
  // The refresh tick while hidden: with nothing to draw, only the chime test has work, and only
  // when the minute turns.
  platform::MinuteTimer tmrMinute{*env_.Clock};
  // Made once the first frame is shown (CreateTrayIcon).
  std::unique_ptr<QSystemTrayIcon> RxTrayIcon1;
  platform::FormStorage FormStorage1{*this, env_.SettingsFile};
  platform::MediaPlayer MediaPlayer1;
  platform::ScreenWatch ScreenWatch1{[this] { ScreenWatch1Change(); }};

  // Form properties
  platform::Font Font;
  int Left = 366;
  int Top = 216;

  // State
  std::unique_ptr<platform::Bitmap> FStarBitmap;
  std::string FCountdownText;
  std::string FFoundPlace;
  std::int32_t FSelectedWeather = 0;
  std::string FSkinName;
  std::string FSoundName;
  platform::TDateTime FDueDate = 0;
  std::int32_t FLastMinute = 0;
  std::unique_ptr<platform::Bitmap> FSkinBitmap;
  // The skin file as it was before FSkinBitmap was read from it.
  std::optional<platform::FileStamp> FSkinStamp;
  // Skin and star as a screen above ratio 1 shows them: from the artist's drawing beside the
  // picture's file (NAME@2x.png), read when a frame at such a ratio first needs it, or from the
  // 1x picture scaled. Only the picture at the ratio of the frames is kept, and none while the
  // frames are at ratio 1 or the ornament is hidden.
  struct DevicePicture {
    std::filesystem::path File;    // the 1x picture's file
    platform::TColor Fill = 0;     // under its partly transparent pixels
    bool TwiceUnreadable = false;  // reported once; the 1x picture is scaled instead
    double Ratio = 0;
    std::unique_ptr<platform::Bitmap> Bitmap{};
    std::uint64_t Serial = 0;
  };
  DevicePicture FDeviceSkin, FDeviceStar;
  std::array<TStarState, 8> FStars{};
  // The countdown text picture (with its shadow) of the last frame and what it was drawn from:
  // drawn anew only when one of these changes, so the frames between two seconds reuse it.
  struct TextPicture {
    std::string Text;
    platform::Font Font;
    bool Shadow = false;
    double Ratio = 0;
    std::unique_ptr<platform::Bitmap> Bitmap;
    int Renders = 0;  // pictures drawn so far
  };
  TextPicture FTextPicture;
  std::unique_ptr<platform::CountdownTip> GTooltipWnd;
  std::string GTooltipText;
  // Days, hours and minutes left when the description was last handed to the window.
  std::array<double, 3> FDescribedMinute{-1, -1, -1};
  struct OwnItem {
    countdown::OwnOccasion Occasion;
    QAction* Item;
  };
  std::vector<OwnItem> FOwnOccasions;  // in menu order
  // The notification's text for the chosen occasion, the moment up to which its due moment has
  // been looked for, and the moments notified, by text.
  QString FNotifyText;
  platform::TDateTime FNotifyTestedTo = 0;
  std::vector<std::pair<QString, platform::TDateTime>> FNotified;
  // Stored own occasions that make none are told once, at the first restore.
  bool FOwnFaultsTold = false;

 private:
  void CreateComponents();
  void CreateMenu();
  void CreateTrayIcon();
  // An own occasion's item, unchecked, and its "Remove" entry.
  QAction* AddOwnItem(const countdown::OwnOccasion& occasion);
  // "Name - date" of its moment due then.
  void CaptionOwnItem(QAction* item, const countdown::OwnOccasion& occasion,
                      platform::TDateTime due);
  void ConnectStorage();
  void SaveAsOnClose(platform::HandlerRunner run);
  void StartRefreshTimer();

  AlphaBitmap::Placed AtRatio(const platform::Bitmap* base, std::uint64_t baseSerial, double ratio,
                              DevicePicture& kept);
  // The picture of FCountdownText in Font at the ratio, kept in FTextPicture.
  const platform::Bitmap& CountdownTextPicture(double ratio);
  // The width the frame keeps for FCountdownText: the width of "0" times its length less 2.
  int TextWidthEstimate(double ratio) const;
  // What the frame at the ratio is made of.
  AlphaBitmap::FrameLayers Layers(double ratio);
  // While hidden nothing is drawn: the pictures for other ratios and the last frame go.
  void ReleaseFramePictures();
  AlphaBitmap::FrameComposer composer_;
  std::vector<platform::PixelRect> changed_;  // the places of the last frame that changed
  std::uint64_t pictureSerial_ = 0;           // counts the pictures made, to tell them apart
  std::uint64_t skinSerial_ = 0, starSerial_ = 0;

  // Where the settings store finds and puts the window.
  platform::WindowPlacement CurrentPlacement() const override;
  std::vector<platform::Rect> Screens() const override;
  void SetPosition(int left, int top) override;
  std::string ProgramFile(const std::string& relative) const;

  bool FVisible = false;
  // The last frame refused for its size, told once until a frame is drawn again.
  std::string FFrameRefused;
  bool FClosed = false;  // Close has saved (or tried to, and said why not)
  bool FEnding = false;  // a signal asked the program to end
  std::mt19937 random_;
  std::chrono::nanoseconds FStarsAdvancedTo{};  // on the monotonic clock: the steps run up to here
};
