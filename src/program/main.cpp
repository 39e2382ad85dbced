/*
 * Parses the arguments, answers help, version and errors on the terminal, and otherwise passes
 * control to RenderFrame or RunOrnament, which create their own QApplication.
 */
#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <optional>

#include "platform/desktop/Shell.h"
#include "platform/storage/DataFolders.h"
#include "program/CommandLine.h"
#include "program/RenderFrame.h"
#include "program/RunOrnament.h"
#include "program/Translations.h"

int main(int argc, char** argv) {
  // With argc 0 the range is empty instead of starting past the end.
  const auto commandLine = program::ParseCommandLine({argv + std::min(argc, 1), argv + argc});
  // Help speaks the user's language, which takes an application object (no display).
  std::optional<QCoreApplication> application;
  // Declared after the application so that it is destroyed first: its destructor removes the
  // translators from it.
  std::optional<program::Translations> translations;
  if (commandLine.commandLine.action == program::CommandLine::Action::Help) {
    application.emplace(argc, argv);
    translations.emplace(platform::ShippedDataFolder(platform::ProgramPath()));
  }
  if (const auto status = program::AnswerOnTerminal(commandLine, std::cout, std::cerr)) {
    return *status;
  }
  if (commandLine.commandLine.action == program::CommandLine::Action::RenderFrame) {
    return program::RenderFrame(argc, argv, commandLine.commandLine.frame);
  }
  return program::RunOrnament(argc, argv);
}
