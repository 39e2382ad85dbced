// Creation, showing, hiding, dragging and closing of the ornament's window.
#include <malloc.h>
#include <QApplication>
#include <QTimer>
#include <QTransform>

#include "countdown/Countdown.h"
#include "forms/ErrorText.h"
#include "forms/uFrmVQCountdownClock.h"
#include "imaging/GBlur3.h"
#include "imaging/PngConversion.h"
#include "platform/desktop/KeepVisible.h"
#include "sound/Chime.h"

TfrmVQCountdownClock::TfrmVQCountdownClock(FormEnvironment environment)
    : env_(std::move(environment)) {
  CreateComponents();
  platform::RunHandler([this] { FormCreate(); });
}

TfrmVQCountdownClock::~TfrmVQCountdownClock() {
  // The settings store saves at destruction only when nothing was saved since the last restore.
  // After Close both saves were tried and a failure shown twice; a third try would only show
  // the same box again after the program has quit.
  if (!FClosed && !FormStorage1.Saved()) {
    platform::RunHandler([this] { FormStorage1.SaveSettings(true); });
  }
  FormDestroy();
}

std::string TfrmVQCountdownClock::ProgramFile(const std::string& relative) const {
  return (env_.ProgramFolder / relative).string();
}

std::vector<std::filesystem::path> TfrmVQCountdownClock::DataFolders() const {
  if (env_.UserDataFolder.empty()) return {env_.ProgramFolder};
  return {env_.UserDataFolder, env_.ProgramFolder};
}

void TfrmVQCountdownClock::CreateComponents() {
  Window.resize(396, 353);
  Window.MoveTo(QPoint(Left, Top));
  Window.setMinimumSize(32, 32);
  Window.setAccessibleName(QStringLiteral("Glimmerpine"));
  platform::SetMessageBoxOwner(&Window);
  platform::SetMessageTranslator(ErrorText);
  Window.OnActivate = [this] { FormActivate(); };
  Window.OnMouseMove = [this](Qt::MouseButtons buttons) { FormMouseMove(buttons); };
  // The place the window shows at, not that of a frame around it (see Place).
  Window.OnMoved = [this] {
    Left = Window.Place().x();
    Top = Window.Place().y();
  };
  Window.OnContextMenu = [this](QPoint at, bool fromKeyboard) {
    PopupMenu1.popup(at);
    // From the keyboard the menu opens on its first item, which a screen reader then names.
    if (fromKeyboard) PopupMenu1.setActiveAction(About1);
  };
  Window.OnHover = [this](bool inside) {
    if (!GTooltipWnd) return;
    inside ? GTooltipWnd->PointerEntered() : GTooltipWnd->PointerLeft();
  };

  tmrRefresh.SetInterval(220);
  tFade.SetInterval(sound::FadeIntervalMs);
  tmrRefresh.OnTimer = [this] { platform::RunHandler([this] { tmrRefreshTimer(); }); };
  tmrMinute.OnTimer = [this] { platform::RunHandler([this] { tmrRefreshTimer(); }); };
  tFade.OnTimer = [this] { platform::RunHandler([this] { tFadeTimer(); }); };
  // The star animation's periods count from here (see AdvanceStars).
  FStarsAdvancedTo = env_.Monotonic->Now();

  CreateMenu();
  // The tray icon asks the session bus about trays, which can wait for the first frame; a
  // window that starts covered may paint nothing for a while, so a second is the most it waits.
  // What the start decoded and measured aside is freed by then; the heap gives its free pages
  // back (about 0.4 MB of the peak).
  Window.OnFirstPaint = [this] {
    QTimer::singleShot(0, &Window, [this] {
      CreateTrayIcon();
      malloc_trim(0);
    });
  };
  QTimer::singleShot(1000, &Window, [this] { CreateTrayIcon(); });
  ConnectStorage();
}

void TfrmVQCountdownClock::FormCreate() {
  GTooltipWnd.reset();
  // On X11 the layered style is the window's alpha channel, set when the window was made.
  GBlur3::BuildBlurKernel(GBlur3::GShadowKernel, 1, 255, 1);
  const platform::TDateTime now = env_.Clock->Now();
  CaptionOccasions();
  LoadSkin("nice4");
  FSoundName = "JingleBells";
  FLastMinute = platform::DecodeDateTime(now).Minute;
  StartRefreshTimer();

  FStarBitmap = std::make_unique<platform::Bitmap>();
  platform::PngImage star;
  star.LoadFromFile(env_.ProgramFolder / "star.png");
  AlphaBitmap::PngToPremultipliedBitmap(star, *FStarBitmap, platform::clBlack);
  starSerial_ = ++pictureSerial_;
  FDeviceStar = DevicePicture{.File = env_.ProgramFolder / "star.png", .Fill = platform::clBlack};

  FStars = {};
  // Randomize: seeded once, from the clock.
  random_.seed(static_cast<std::mt19937::result_type>(env_.Monotonic->Now().count()));
}

void TfrmVQCountdownClock::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  StartRefreshTimer();
  if (visible) {
    // The settings store restores before the form's own show handler runs.
    platform::RunHandler([this] { FormStorage1.RestoreSettings(); });
    // The restore drew its frame before the font and the occasion were restored: the place is
    // judged by the frame that is about to show, not by the window's box.
    platform::RunHandler([this] { OnDrawWidget(); });
    KeepOrnamentVisible();
    platform::RunHandler([this] { FormShow(); });
    Window.show();
    Window.raise();
    Window.activateWindow();
  } else {
    Window.hide();
    ReleaseFramePictures();
    if (GTooltipWnd) GTooltipWnd->PointerLeft();
    platform::RunHandler([this] { FormHide(); });
  }
}

// Frames every 220 ms while shown; while hidden a tick only at each turn of the minute.
void TfrmVQCountdownClock::StartRefreshTimer() {
  if (FVisible) {
    tmrMinute.Stop();
    tmrRefresh.SetEnabled(true);
  } else {
    tmrRefresh.SetEnabled(false);
    tmrMinute.Start();
  }
}

void TfrmVQCountdownClock::FormShow() {
  // The desktop owns the window on X11 already; only the on-top state is applied here.
  OnTop1Click();
}

// There is no separate application window on X11; what stays true at every activation is that
// the ornament keeps out of task bars and pagers, and is on every workspace.
void TfrmVQCountdownClock::FormActivate() {
  Window.KeepOffTaskBar();
  Window.KeepOnAllWorkspaces();
}

void TfrmVQCountdownClock::FormMouseMove(Qt::MouseButtons buttons) {
  if ((buttons & Qt::LeftButton) && !LockPosition1->isChecked()) Window.StartDrag();
}

void TfrmVQCountdownClock::FormHide() {
  FormStorage1.SaveSettings();
}

void TfrmVQCountdownClock::FormClose() {
  FormStorage1.SaveSettings();
}

void TfrmVQCountdownClock::FormDestroy() {
  FSkinBitmap.reset();
  FStarBitmap.reset();
  ReleaseFramePictures();
}

void TfrmVQCountdownClock::RxTrayIcon1Click() {
  // Shown on another workspace, where the window manager keeps it, it is shown here instead of
  // hidden where nobody sees it.
  if (Visible() && !Window.OnWorkspaceInView()) {
    Window.BringToWorkspaceInView();
    return;
  }
  SetVisible(!Visible());
}

void TfrmVQCountdownClock::ShowHide1Click() {
  SetVisible(!Visible());
}

void TfrmVQCountdownClock::OnTop1Click() {
  Window.SetStaysOnTop(OnTop1->isChecked());
}

// A hidden ornament is judged at its next showing, against the screens of that moment.
void TfrmVQCountdownClock::ScreenWatch1Change() {
  if (Visible()) KeepOrnamentVisible();
}

void TfrmVQCountdownClock::KeepOrnamentVisible() {
  const std::vector<QRect>& rects = Window.ShapeRects();  // in the frame's device pixels
  QRegion device;
  device.setRects(rects.data(), static_cast<int>(rects.size()));
  const double ratio = Window.Frame().devicePixelRatio();
  const QRegion shown =
      ratio == 1 ? device : QTransform::fromScale(1 / ratio, 1 / ratio).map(device);
  const QPoint at = platform::KeepVisible(QPoint(Left, Top), shown, platform::WorkAreas());
  if (at != QPoint(Left, Top)) SetPosition(at.x(), at.y());
}

void TfrmVQCountdownClock::Exit1Click() {
  Close();
}

void TfrmVQCountdownClock::Close() {
  // A failed save is reported but does not keep the user from quitting: what was saved before
  // stays intact on disk.
  FClosed = true;
  SaveAsOnClose(platform::RunHandler);
  Window.hide();
  QApplication::quit();
}

void TfrmVQCountdownClock::SaveAsOnClose(platform::HandlerRunner run) {
  // The close query saves, then FormClose saves again.
  run([this] { FormStorage1.SaveSettings(); });
  run([this] { FormClose(); });
}

void TfrmVQCountdownClock::SaveForSessionEnd() {
  // The session manager asks while a box of a restore is up: the form holds only part of the
  // stored state then, and the file all of it.
  if (FormStorage1.Restoring()) return;
  SaveAsOnClose(platform::RunHandlerWithoutScreen);
}

void TfrmVQCountdownClock::EndSession() {
  FEnding = true;
  // A box of the first showing runs its loop before the application's: quitting alone would not
  // end it.
  platform::EndModalLoops();
  QApplication::quit();
}

void TfrmVQCountdownClock::SaveForLostDisplay() {
  // Nothing here may wait for the display, and no box can show any more.
  if (FClosed || FormStorage1.Restoring()) return;
  FClosed = true;
  SaveForSessionEnd();
}

void TfrmVQCountdownClock::FinishSession() {
  if (FClosed) return;  // Exit came first and saved
  FClosed = true;
  SaveForSessionEnd();
  Window.hide();
}

void TfrmVQCountdownClock::ShowRequested() {
  if (Visible()) {
    if (!Window.OnWorkspaceInView()) Window.BringToWorkspaceInView();
  } else {
    RxTrayIcon1Click();
  }
  // Starting the program again is how a keyboard user reaches the ornament.
  if (Visible()) Window.TakeFocus();
}
