#include <QApplication>
#include <algorithm>
#include <iostream>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/clock/DateTime.h"
#include "platform/desktop/Shell.h"
#include "platform/storage/ConfigFiles.h"
#include "platform/storage/DataFolders.h"
#include "program/CommandLine.h"

int main(int argc, char** argv) {
  const auto commandLine = program::ParseCommandLine({argv + std::min(argc, 1), argv + argc});
  if (const auto status = program::AnswerOnTerminal(commandLine, std::cout, std::cerr)) {
    return *status;
  }
  // A Wayland client cannot place itself at a screen point: run through XWayland unless the
  // user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Glimmerpine"));
  // Hiding to the tray or closing a message box must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  const platform::SystemClock clock;
  const std::filesystem::path program = platform::ProgramPath();
  TfrmVQCountdownClock frmVQCountdownClock({&clock, platform::ShippedDataFolder(program), program,
                                            platform::SettingsFilePath(),
                                            platform::UserDataFolder()});
  frmVQCountdownClock.SetVisible(true);
  return QApplication::exec();
}
