/*
 * Turns the program's arguments into a CommandLine or a one-line error, and words the answers for
 * help, version and errors. The table kOptions drives both halves: ParseCommandLine finds an
 * argument's row and runs its apply function on the result, and HelpText lays out the same rows,
 * so an option added there is both parsed and listed. Parsing prints nothing; AnswerOnTerminal
 * does that afterwards, and its empty result tells the caller to go on. Help is translated through
 * QCoreApplication, so the translators must be installed before HelpText runs.
 */
#include "program/CommandLine.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace program {
namespace {

// HelpText states this number in its closing paragraph, so the two change together.
constexpr int kUsageError = 2;

struct Option {
  std::string_view name;       // "--name"
  std::string_view shortName;  // "-n", or empty
  std::string_view valueName;  // empty for a switch; else the option takes one value
  const char* help;            // as written; shown in the user's language
  // Takes the option into the command line; returns why its value is refused, or nothing.
  std::string (*apply)(CommandLine& commandLine, std::string_view value);
  bool framePart = false;  // describes the frame of --render-frame, and means nothing without it
};

constexpr double kMinScale = 0.5, kMaxScale = 4;

// Help lists the rows in this order. Lambdas without captures convert to plain function pointers,
// which lets the table be constexpr.
constexpr Option kOptions[] = {
    {"--help", "-h", "", QT_TRANSLATE_NOOP("CommandLine", "print this help and exit"),
     [](CommandLine& c, std::string_view) {
       c.action = CommandLine::Action::Help;
       return std::string();
     }},
    {"--version", "", "", QT_TRANSLATE_NOOP("CommandLine", "print the version and exit"),
     [](CommandLine& c, std::string_view) {
       c.action = CommandLine::Action::Version;
       return std::string();
     }},
    {"--render-frame", "", "OUT.png",
     QT_TRANSLATE_NOOP("CommandLine", "write the ornament's frame to a PNG file and exit"),
     [](CommandLine& c, std::string_view value) {
       c.action = CommandLine::Action::RenderFrame;
       c.frame.output = value;
       return std::string(value.empty() ? "needs a file name" : "");
     }},
    {"--skin", "", "NAME|FILE",
     QT_TRANSLATE_NOOP("CommandLine", "the frame's skin: a skin's name or a PNG file"),
     [](CommandLine& c, std::string_view value) {
       c.frame.skin = std::string(value);
       return std::string();
     },
     true},
    {"--at", "", "\"YYYY-MM-DD HH:MM:SS\"",
     QT_TRANSLATE_NOOP("CommandLine", "the frame's moment (default: now)"),
     [](CommandLine& c, std::string_view value) {
       // Kept as text: RenderFrame parses it, so a malformed moment passes here and is refused
       // there.
       c.frame.at = std::string(value);
       return std::string();
     },
     true},
    {"--occasion", "", "dec24|dec25|jan1|jan7",
     QT_TRANSLATE_NOOP("CommandLine", "the occasion counted down to (default: dec25)"),
     [](CommandLine& c, std::string_view value) {
       // The names are compared with a string_view, so by their characters and not as pointers;
       // "jan1" gives index 2.
       const auto* found = std::find(std::begin(FrameOccasions), std::end(FrameOccasions), value);
       if (found == std::end(FrameOccasions)) return std::string("not an occasion");
       c.frame.occasion = static_cast<int>(found - std::begin(FrameOccasions));
       return std::string();
     },
     true},
    {"--scale", "", "R",
     QT_TRANSLATE_NOOP("CommandLine", "device pixels to a logical pixel, 0.5 to 4 (default: 1)"),
     [](CommandLine& c, std::string_view value) {
       const std::string text(value);
       char* end = nullptr;
       c.frame.scale = std::strtod(text.c_str(), &end);
       // strtod stops at the first character it cannot use, so "2x" leaves end short of the text's
       // end. Empty text would pass that comparison, hence the separate test.
       const bool number = !text.empty() && end == text.c_str() + text.size();
       // Written as a negated range so that "nan", which strtod accepts and which fails both
       // comparisons, is refused too.
       if (!number || !(c.frame.scale >= kMinScale && c.frame.scale <= kMaxScale)) {
         return std::string("wants a number from 0.5 to 4");
       }
       return std::string();
     },
     true},
    {"--no-stars", "", "", QT_TRANSLATE_NOOP("CommandLine", "draw the frame without stars"),
     [](CommandLine& c, std::string_view) {
       c.frame.stars = false;
       return std::string();
     },
     true},
    {"--no-shadow", "", "", QT_TRANSLATE_NOOP("CommandLine", "draw the text without its shadow"),
     [](CommandLine& c, std::string_view) {
       c.frame.shadow = false;
       return std::string();
     },
     true},
};

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.name || (!option.shortName.empty() && name == option.shortName)) {
      return &option;
    }
  }
  return nullptr;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::string Translated(const char* text) {
  return QCoreApplication::translate("CommandLine", text).toStdString();
}

// Short of the 80th column, so that no terminal of 80 columns wraps a line itself.
constexpr std::size_t kHelpColumns = 79;

// Every script of the catalogues takes one column a character: the characters of UTF-8 text.
std::size_t Columns(std::string_view text) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped: "é" is the bytes C3 A9 and
  // counts once.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// `line`, which ends at column `indent`, goes on with the words of `words`, broken at blanks
// onto lines that begin at that column; a word longer than a line stands alone on its own.
std::string Wrapped(std::string line, std::string_view words, std::size_t indent) {
  std::size_t column = Columns(line);
  bool first = true;
  while (!words.empty()) {
    const std::size_t end = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, end);
    words.remove_prefix(std::min(end + 1, words.size()));
    if (word.empty()) continue;
    // The 1 is the blank before the word: at column 70 a word of 8 still fits (79), one of 9 moves
    // to the next line. The first word never breaks, as it follows the caller's own padding.
    if (!first && column + 1 + Columns(word) > kHelpColumns) {
      line += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (!first) {
      line += ' ';
      ++column;
    }
    line += word;
    column += Columns(word);
    first = false;
  }
  return line;
}

// Each line of `text` broken to fit the terminal; the translators write a paragraph as one line.
std::string Paragraphs(std::string_view text) {
  // Newlines in the text are kept, so an empty line stays empty and a closing newline is not lost.
  std::string wrapped;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    wrapped += Wrapped(std::string(), text.substr(0, end), 0);
    if (end == std::string_view::npos) break;
    wrapped += '\n';
    text.remove_prefix(end + 1);
  }
  return wrapped;
}

}  // namespace

// Stops at the first argument it cannot use; the options before it have been applied by then, so
// the result counts only while error is empty. The views point into the arguments and kOptions,
// which both outlive the call.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.commandLine;
  // Remembered apart from the action, which a later option overwrites: after "--help
  // --render-frame a.png" the action is RenderFrame, and this flag turns it back to Help.
  bool help = false;
  bool version = false;
  std::string_view framePart;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument.size() < 2 || argument[0] != '-') {
      parsed.error = "unexpected argument " + Quoted(argument);
      return parsed;
    }
    const auto equals = argument.find('=');
    // Only long options are split, at the first equals sign: "--skin=a=b" gives the value "a=b",
    // while "-h=1" is looked up whole and is unknown.
    const bool inlineValue = argument.starts_with("--") && equals != std::string_view::npos;
    const std::string_view name = inlineValue ? argument.substr(0, equals) : argument;
    const Option* option = FindOption(name);
    if (option == nullptr) {
      parsed.error = "unknown option " + Quoted(name);
      return parsed;
    }
    std::string_view value;
    if (option->valueName.empty()) {
      if (inlineValue) {
        parsed.error = "option " + Quoted(name) + " takes no value";
        return parsed;
      }
    } else if (inlineValue) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is the value whatever it looks like, so "--skin --help" asks for a skin
      // named "--help". Advancing i keeps it from being read as an option.
      value = arguments[++i];
    } else {
      parsed.error = "option " + Quoted(name) + " needs a value";
      return parsed;
    }
    if (std::string refused = option->apply(line, value); !refused.empty()) {
      parsed.error = "option " + Quoted(name) + ": " + refused;
      return parsed;
    }
    if (option->framePart && framePart.empty()) framePart = option->name;
    // Help and version answer whatever else is asked, help first.
    help = help || line.action == CommandLine::Action::Help;
    version = version || line.action == CommandLine::Action::Version;
  }
  // Checked only after the loop, since --render-frame may follow the options that need it. With
  // help or version the check is skipped: "--version --scale 2" prints the version.
  if (help) {
    line.action = CommandLine::Action::Help;
  } else if (version) {
    line.action = CommandLine::Action::Version;
  } else if (!framePart.empty() && line.action != CommandLine::Action::RenderFrame) {
    parsed.error = "option " + Quoted(framePart) + " goes with --render-frame";
  }
  return parsed;
}

std::string HelpText() {
  std::vector<std::string> columns;
  for (const Option& option : kOptions) {
    std::string column = option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
    column += option.name;
    if (!option.valueName.empty()) column += " " + std::string(option.valueName);
    columns.push_back(std::move(column));
  }
  std::size_t width = 0;
  for (const auto& column : columns) width = std::max(width, column.size());
  std::string text = Paragraphs(Translated(
      QT_TRANSLATE_NOOP("CommandLine",
                        "Usage: glimmerpine [OPTION]...\n"
                        "Puts a holiday countdown ornament on the desktop. Started again while it "
                        "runs on the same display, it shows the running ornament and leaves.\n\n"
                        "Options:\n")));
  // Two blanks before the option and at least two after it. The longest column, that of
  // --occasion, has 36 characters, so the explanations begin at column 40; "-h, --help" has 10 and
  // gets 28 blanks. Counting bytes is enough here because the names are ASCII.
  const std::size_t explanation = 2 + width + 2;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string line = "  " + columns[i] + std::string(explanation - 2 - columns[i].size(), ' ');
    text += Wrapped(std::move(line), Translated(kOptions[i].help), explanation) + "\n";
  }
  text += "\n" + Paragraphs(Translated(QT_TRANSLATE_NOOP(
                     "CommandLine",
                     "Exit status: 0 on success, 2 when the command line is not understood or the "
                     "frame's skin cannot be read.\n")));
  return text;
}

std::string VersionText() {
  return "glimmerpine " GLIMMER_VERSION "\n";
}

std::optional<int> AnswerOnTerminal(const ParsedCommandLine& parsed, std::ostream& out,
                                    std::ostream& err) {
  // Comes before the action, which may already be Help when a later argument was refused.
  if (!parsed.error.empty()) {
    err << "glimmerpine: " << parsed.error << " (see glimmerpine --help)\n";
    return kUsageError;
  }
  switch (parsed.commandLine.action) {
    case CommandLine::Action::Help:
      out << HelpText();
      return 0;
    case CommandLine::Action::Version:
      out << VersionText();
      return 0;
    case CommandLine::Action::Run:
    case CommandLine::Action::RenderFrame:
      break;
  }
  return std::nullopt;
}

}  // namespace program
