#include "program/RunOrnament.h"

#include <QApplication>
#include <QSessionManager>
#include <cstdlib>
#include <iostream>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/clock/DateTime.h"
#include "platform/desktop/ChooseWindow.h"
#include "platform/desktop/Shell.h"
#include "platform/graphics/FontconfigWarmUp.h"
#include "platform/session/DisplayLoss.h"
#include "platform/session/SingleInstance.h"
#include "platform/session/TerminationSignals.h"
#include "platform/storage/ConfigFiles.h"
#include "platform/storage/DataFolders.h"
#include "program/Translations.h"

namespace program {

int RunOrnament(int& argc, char** argv) {
  platform::ChooseDisplayPlatform();
  // Qt hands window contents over in shared memory and then waits for the X server at every
  // repaint of the same pixels, a round trip that wakes the program twice a frame. The frames
  // change by a few small boxes, which cost less sent through the socket.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  platform::SingleInstance instance(
      platform::DisplayKey(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")));
  const auto claim = instance.Claim();
  switch (claim) {
    case platform::SingleInstance::Outcome::HandedOver:
      return 0;
    case platform::SingleInstance::Outcome::NoAnswer:
      std::cerr << "glimmerpine: " << instance.Error() << std::endl;
      return 1;
    case platform::SingleInstance::Outcome::Alone:
      std::cerr << "glimmerpine: " << instance.Error() << "; starting all the same" << std::endl;
      break;
    case platform::SingleInstance::Outcome::First:
      // No other ornament of this display runs, so no save of its is under way: what a killed
      // save left goes now rather than at the next save.
      platform::RemoveLeftoverTemporaries(platform::SettingsFilePath());
      break;
  }
  // The countdown's text needs fontconfig, which loads meanwhile.
  platform::FontconfigWarmUp fontconfig;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glimmerpine"));
  // Hiding to the tray or closing a message box must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  const platform::SystemClock clock;
  const std::filesystem::path program = platform::ProgramPath();
  const std::filesystem::path data = platform::ShippedDataFolder(program);
  const Translations translations(data);
  fontconfig.Wait();
  TfrmVQCountdownClock frmVQCountdownClock(
      {&clock, data, program, platform::SettingsFilePath(), platform::UserDataFolder(),
       &platform::SteadyClock::Instance(), translations.Language()});

  if (claim == platform::SingleInstance::Outcome::First &&
      !instance.Listen([&frmVQCountdownClock] { frmVQCountdownClock.ShowRequested(); })) {
    std::cerr << "glimmerpine: " << instance.Error() << "; later starts will not find this one"
              << std::endl;
  }
  const platform::DisplayLoss displayLoss(
      [&frmVQCountdownClock] { frmVQCountdownClock.SaveForLostDisplay(); });
  const platform::TerminationSignals endSignals(
      [&frmVQCountdownClock](int) { frmVQCountdownClock.EndSession(); });
  // Logging out: the session manager may end the program without another word, so everything
  // is saved now. The autostart entry ("Load at Startup") is what brings the ornament back.
  const auto saveForSessionEnd = [&frmVQCountdownClock](QSessionManager& manager) {
    manager.setRestartHint(QSessionManager::RestartNever);
    frmVQCountdownClock.SaveForSessionEnd();
  };
  QObject::connect(&application, &QGuiApplication::commitDataRequest, saveForSessionEnd);
  QObject::connect(&application, &QGuiApplication::saveStateRequest, saveForSessionEnd);

  frmVQCountdownClock.SetVisible(true);
  // A signal while a box of the first showing was up has closed the box: the loop never runs.
  const int status = frmVQCountdownClock.SessionEnding() ? 0 : QApplication::exec();
  if (frmVQCountdownClock.SessionEnding()) frmVQCountdownClock.FinishSession();
  // Qt's Wayland teardown (6.8) can wait for good: its frame-event thread sits in
  // wl_display_read_events for a read that no thread finishes any more. Everything is saved by
  // now, and the compositor, the bus and the sound server let go of a process that ends.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    std::cout.flush();
    std::_Exit(status);
  }
  return status;
}

}  // namespace program
