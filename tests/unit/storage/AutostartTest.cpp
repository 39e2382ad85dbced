/*
 * Checks the text and the handling of the desktop entry that starts the program at login. The text
 * tests compare exact values, and the Exec value is also decoded again by LauncherReading, so an
 * expected string that is itself wrong would show up. The file tests run in the fixture's
 * temporary folder, where SetAutostart creates and removes the entry under autostart/.
 */
#include "platform/storage/Autostart.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TempConfig.h"

namespace {

// What a launcher does with an Exec value that holds one quoted program: undo the string
// escapes, then the quoting, then the doubled percent signs.
std::string LauncherReading(const std::string& value) {
  // For example, "/a b/c\\$d" with its quotes: the first pass makes one backslash of the two, the
  // second reads \$ as a plain $, and the result is /a b/c$d. Malformed input gives a text in
  // angle brackets, which matches no program in the tests.
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      unescaped += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    } else {
      unescaped += value[i];
    }
  }
  if (unescaped.size() < 2 || unescaped.front() != '"' || unescaped.back() != '"') return "<bad>";
  std::string program;
  for (std::size_t i = 1; i + 1 < unescaped.size(); ++i) {
    char c = unescaped[i];
    if (c == '\\') {
      // The loop condition guarantees one more character, so this step stays inside the string.
      c = unescaped[++i];
      if (c != '"' && c != '`' && c != '$' && c != '\\') return "<bad escape>";
    } else if (c == '"' || c == '`' || c == '$') {
      return "<unescaped>";
    } else if (c == '%') {
      // A single % would start a field code such as %f. Of a doubled one, the second is skipped
      // here and the first is added below.
      if (unescaped[++i] != '%') return "<field code>";
    }
    program += c;
  }
  return program;
}

TEST(DesktopExec, QuotesEveryReservedCharacter) {
  // Quoting comes first and string escaping second. One backslash in the program is doubled by
  // each and ends up as four, while a tab is touched only by the second and becomes \t.
  const struct {
    const char* program;
    const char* value;
  } cases[] = {
      {"/usr/bin/glimmerpine", R"("/usr/bin/glimmerpine")"},
      {"/a b/c$d", R"("/a b/c\\$d")"},
      {"/a\"b", R"("/a\\"b")"},
      {"/a`b", R"("/a\\`b")"},
      {"/a\\b", R"("/a\\\\b")"},
      {"/100%/x", R"("/100%%/x")"},
      {"/a\tb\nc", R"("/a\tb\nc")"},
      {"/it's;(x)|&<>~*?#=", R"("/it's;(x)|&<>~*?#=")"},
  };
  for (const auto& c : cases) {
    const std::string value = platform::DesktopExecValue(c.program);
    EXPECT_EQ(value, c.value) << c.program;
    EXPECT_EQ(LauncherReading(value), c.program) << value;
  }
}

TEST(DesktopExec, TryExecIsThePlainPathAsAStringValue) {
  // The program path as it is, since TryExec is no command line: no quotes, % kept.
  const std::string text = platform::AutostartEntryText("/opt/100% \"x\"/a\\b\nc");
  // The newlines at both ends make this match a whole line. The backslash is doubled only once
  // here, as there is no quoting step.
  EXPECT_NE(text.find("\nTryExec=/opt/100% \"x\"/a\\\\b\\nc\n"), std::string::npos) << text;
}

// The comment in the user's language goes beside the English one, under its locale key.
TEST(AutostartEntry, CommentInTheUsersLanguageBesideTheEnglish) {
  const std::string english = "\nComment=Holiday countdown ornament for the desktop\n";
  struct Case {
    platform::LocalComment local;
    std::string localLine;  // empty: none
  };
  const Case cases[] = {
      {{}, ""},
      {{"pt_BR", "Enfeite de festas"}, "Comment[pt_BR]=Enfeite de festas\n"},
      {{"de", "Zwei\nZeilen"}, "Comment[de]=Zwei\\nZeilen\n"},
      {{"uk", "Holiday countdown ornament for the desktop"}, ""},  // not translated: no line
  };
  for (const Case& c : cases) {
    const std::string text = platform::AutostartEntryText("/usr/bin/glimmerpine", c.local);
    const std::size_t at = text.find(english);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string next = text.substr(at + english.size());
    // rfind from position 0 can match only at the start, so this asks whether the very next line
    // is a translated comment.
    EXPECT_EQ(next.rfind("Comment[", 0) == 0, !c.localLine.empty()) << text;
    if (!c.localLine.empty()) {
      EXPECT_EQ(next.rfind(c.localLine, 0), 0u) << text;
    }
  }
}

using Autostart = TempConfig;

TEST_F(Autostart, EntryIsWrittenAndRemoved) {
  const std::filesystem::path program = "/opt/my apps/glimmerpine";
  const auto entry = dir_ / "autostart" / "glimmerpine.desktop";
  EXPECT_EQ(platform::AutostartEntryPath(program), entry);
  // The entry takes the program's file name without its extension and with its case kept; the
  // program's folder plays no part.
  EXPECT_EQ(platform::AutostartEntryPath("/x/Glimmerpine.bin"),
            dir_ / "autostart/Glimmerpine.desktop");

  EXPECT_NO_THROW(platform::SetAutostart(false, program));  // nothing there: no error
  platform::SetAutostart(true, program);
  const std::string text = ReadFile(entry);
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
  for (const char* line :
       {"\nType=Application\n", "\nName=Glimmerpine\n", "\nExec=\"/opt/my apps/glimmerpine\"\n",
        "\nTryExec=/opt/my apps/glimmerpine\n", "\nX-GNOME-Autostart-enabled=true\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  platform::SetAutostart(true, program);  // again: still one entry
  EXPECT_EQ(FilesIn(dir_ / "autostart"), std::vector<std::string>{"glimmerpine.desktop"});

  platform::SetAutostart(false, program);
  EXPECT_FALSE(std::filesystem::exists(entry));
}

TEST_F(Autostart, FailureNamesTheEntry) {
  // A plain file in the folder's place makes writing the entry fail even for root, which missing
  // permissions would not.
  WriteFile(dir_ / "autostart", "a file, not a folder");
  try {
    platform::SetAutostart(true, "/usr/bin/glimmerpine");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("Failed to set data for 'glimmerpine'", 0), 0u) << message;
    EXPECT_NE(message.find(dir_.string() + "/autostart/glimmerpine.desktop"), std::string::npos)
        << message;
  }
  EXPECT_EQ(ReadFile(dir_ / "autostart"), "a file, not a folder");
  // No entry can exist below a plain file, so switching autostart off has nothing to remove and
  // succeeds.
  EXPECT_NO_THROW(platform::SetAutostart(false, "/usr/bin/glimmerpine"));
}

}  // namespace
