/*
 * Tests the parser of the command line and the answers written to the terminal. ParseCommandLine
 * gets the arguments without the program name and returns an action together with an error text,
 * which is empty on success. AnswerOnTerminal takes that result and either writes an answer and
 * returns an exit status, or writes nothing and returns an empty optional when the program should
 * go on to run.
 */
#include "program/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using program::CommandLine;
using program::ParseCommandLine;

TEST(CommandLine, Actions) {
  // Help wins over version in either order.
  const struct {
    std::vector<std::string> arguments;
    CommandLine::Action action;
  } cases[] = {
      {{}, CommandLine::Action::Run},
      {{"--help"}, CommandLine::Action::Help},
      {{"-h"}, CommandLine::Action::Help},
      {{"--version"}, CommandLine::Action::Version},
      {{"--version", "--help"}, CommandLine::Action::Help},
      {{"--help", "--version"}, CommandLine::Action::Help},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.error, "") << testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.commandLine.action, c.action) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, Errors) {
  // Options are matched whole and with their case, so --hel and --Help are unknown. A value after
  // = is left out of the unknown-option message, and a lone - counts as an argument, as does an
  // empty string.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--Help"}, "unknown option '--Help'"},
      {{"--hel"}, "unknown option '--hel'"},
      {{"---help"}, "unknown option '---help'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"skins"}, "unexpected argument 'skins'"},
      {{"-"}, "unexpected argument '-'"},
      {{""}, "unexpected argument ''"},
      // An error wins over help: the exit status tells a script its line was wrong.
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"--version", "stray"}, "unexpected argument 'stray'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, AnswersOnTheTerminal) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    bool toOut;
    const char* starts;
  } cases[] = {
      {{"--help"}, 0, true, "Usage: glimmerpine [OPTION]...\n"},
      {{"--version"}, 0, true, "glimmerpine "},
      {{"--bogus"}, 2, false, "glimmerpine: unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    const auto status = program::AnswerOnTerminal(ParseCommandLine(c.arguments), out, err);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, c.status);
    const std::string written = c.toOut ? out.str() : err.str();
    // The other stream must stay empty, so a script can read the answer from standard output
    // without errors mixed in.
    EXPECT_EQ((c.toOut ? err : out).str(), "");
    EXPECT_TRUE(written.starts_with(c.starts)) << written;
    EXPECT_EQ(written.back(), '\n');
    if (!c.toOut) {
      // The first newline is also the last character, which means exactly one line.
      EXPECT_EQ(written.find('\n'), written.size() - 1) << "one line: " << written;
    }
  }
  std::ostringstream out, err;
  EXPECT_FALSE(program::AnswerOnTerminal(ParseCommandLine({}), out, err).has_value());
  EXPECT_EQ(out.str() + err.str(), "");
}

}  // namespace
