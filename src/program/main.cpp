#include <algorithm>
#include <iostream>

#include "program/CommandLine.h"
#include "program/RenderFrame.h"
#include "program/RunOrnament.h"

int main(int argc, char** argv) {
  const auto commandLine = program::ParseCommandLine({argv + std::min(argc, 1), argv + argc});
  if (const auto status = program::AnswerOnTerminal(commandLine, std::cout, std::cerr)) {
    return *status;
  }
  if (commandLine.commandLine.action == program::CommandLine::Action::RenderFrame) {
    return program::RenderFrame(argc, argv, commandLine.commandLine.frame);
  }
  return program::RunOrnament(argc, argv);
}
