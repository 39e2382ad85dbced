#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace program {

// What the command line asks for. Read before any window system is touched, so asking for
// help or the version needs no display.
// The frame to write instead of running the ornament.
struct FrameRequest {
  std::string output;
  std::optional<std::string> skin;  // a skin's name or a PNG file
  std::optional<std::string> at;    // "YYYY-MM-DD HH:MM:SS", local time
  int occasion = 1;                 // index into FrameOccasions(): 25 December, as at first start
  double scale = 1;
  bool stars = true;
  bool shadow = true;
};

struct CommandLine {
  enum class Action { Run, Help, Version, RenderFrame };
  Action action = Action::Run;
  FrameRequest frame;
};

// The occasions' names for --occasion, in the order of the menu's items.
inline constexpr const char* FrameOccasions[] = {"dec24", "dec25", "jan1", "jan7"};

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
