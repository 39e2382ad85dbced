#pragma once
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/MediaPlayer.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/MonotonicClock.h"
#include "platform/desktop/CountdownTip.h"
#include "platform/desktop/LayeredWindow.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/ScreenWatch.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PngImage.h"
#include "platform/storage/FormStorage.h"
#include "platform/timers/MinuteTimer.h"

struct TStarState {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Alpha = 0;
  std::int32_t Phase = 0;  // 0: to be placed, 1: brightening, -1: fading
  bool operator==(const TStarState&) const = default;
};

// What the form takes from its surroundings; tests pass fixed clocks and a folder of their own.
struct FormEnvironment {
  const platform::Clock* Clock;
  std::filesystem::path ProgramFolder;  // the shipped data: skins/, sounds/, star.png, icons
  std::filesystem::path ProgramPath;    // the executable, for the autostart entry
  std::filesystem::path SettingsFile;
  std::filesystem::path UserDataFolder;  // the user's skins/ and sounds/, ahead of the shipped
  // Counts the star animation's periods and seeds the random generator.
  const platform::MonotonicClock* Monotonic = &platform::SteadyClock::Instance();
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
  void FinishSession();
  // Another start of the program asks for the ornament: shown as the tray icon shows it.
  void ShowRequested();

  // Window and lifecycle
  void FormCreate();
  void FormShow();
  void FormActivate();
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
  // The frame in device pixels for a screen with `ratio` of them to a logical pixel.
  std::unique_ptr<platform::Bitmap> ComposeFrame(double ratio = 1);
  // The countdown text of this moment, then its frame.
  std::unique_ptr<platform::Bitmap> ComposeCountdownFrame(double ratio);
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

  // Chimes
  void ChimeTest();
  void PlaySound();
  void tFadeTimer();
  void inmSoundsClick(QAction* sender);

  // Menu and tray
  void PopupMenu1Popup();
  void AddSkinItem(const std::string& name);
  void AddSoundItem(const std::string& name);
  void inmSkinsClick(QAction* sender);
  void EditCurrentSkin1Click();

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
  platform::LayeredWindow Window{QStringLiteral("FREE Glimmerpine")};
  QMenu PopupMenu1;
  QAction *About1, *ellaFriend1, *DownloadItem1, *DownloadItem2, *ShowHide1;
  QMenu *Download1, *DueDate1, *Skins1, *Sounds1, *Settings1;
  QAction *ChristmasDecember2420071, *Christmas1, *NewYear1, *ChristmasJanuary71;
  QAction *EveryHour1, *EveryHalfHour1, *Never1, *N5;
  QAction *Font1, *chbStartup, *OnTop1, *DisplayShadow1, *ShowDays1, *ShowRandomStars1, *Exit1;
  QTimer tmrRefresh, tFade;
  // The refresh tick while hidden: with nothing to draw, only the chime test has work, and only
  // when the minute turns.
  platform::MinuteTimer tmrMinute{*env_.Clock};
  QSystemTrayIcon RxTrayIcon1;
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
  std::unique_ptr<platform::PngImage> FSkinPng;
  std::unique_ptr<platform::Bitmap> FSkinBitmap;
  // The artist's drawings for HiDPI screens beside skin and star (NAME@2x.png); null without.
  std::unique_ptr<platform::Bitmap> FSkinBitmap2x;
  std::unique_ptr<platform::Bitmap> FStarBitmap2x;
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

 private:
  void CreateComponents();
  void CreateMenu();
  void CreateTrayIcon();
  void ConnectStorage();
  void SaveAsOnClose(platform::HandlerRunner run);
  void StartRefreshTimer();

  // A picture at one device pixel ratio, kept while the ratio and the picture stay.
  struct DevicePicture {
    double Ratio = 0;
    std::unique_ptr<platform::Bitmap> Bitmap;
  };
  const platform::Bitmap* AtRatio(const platform::Bitmap* base, const platform::Bitmap* twice,
                                  double ratio, DevicePicture& kept);
  DevicePicture deviceSkin_, deviceStar_;
  // The picture of FCountdownText in Font at the ratio, kept in FTextPicture.
  const platform::Bitmap& CountdownTextPicture(double ratio);

  // Where the settings store finds and puts the window.
  platform::WindowPlacement CurrentPlacement() const override;
  std::vector<platform::Rect> Screens() const override;
  void SetPosition(int left, int top) override;
  std::string ProgramFile(const std::string& relative) const;

  bool FVisible = false;
  bool FClosed = false;  // Close has saved (or tried to, and said why not)
  bool FEnding = false;  // a signal asked the program to end
  std::mt19937 random_;
  std::chrono::nanoseconds FStarsAdvancedTo{};  // on the monotonic clock: the steps run up to here
};
