#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace program {

// What the command line asks for. Read before any window system is touched, so asking for
// help or the version needs no display.
struct CommandLine {
  enum class Action { Run, Help, Version };
  Action action = Action::Run;
};

struct ParsedCommandLine {
  CommandLine commandLine;
  std::string error;  // one line; empty when every argument was understood
};

// Reads the arguments that follow the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string HelpText();
std::string VersionText();

// Answers help, version and errors on the terminal and returns the exit status; nothing when
// the ornament is to run.
std::optional<int> AnswerOnTerminal(const ParsedCommandLine& parsed, std::ostream& out,
                                    std::ostream& err);

}  // namespace program
