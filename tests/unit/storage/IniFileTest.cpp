#include "platform/storage/IniFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "TempConfig.h"
#include "platform/storage/ConfigFiles.h"

namespace {

using platform::IniFile;

TEST(IniFile, KeepsWhatItDoesNotUnderstand) {
  const std::string text =
      "top=1\r\n"
      "[First]\r\n"
      "; a comment\n"
      "b = two words  \n"
      "not a pair\n"
      "=no name\n"
      "\n"
      "[Second]\n"
      "c=x=y\n"
      "[first]\n"
      "d=4\n";
  const IniFile ini = IniFile::Parse(text);
  EXPECT_EQ(ini.Value("", "top"), "1");
  EXPECT_EQ(ini.Value("FIRST", "B"), "two words");
  EXPECT_EQ(ini.Value("first", "d"), "4");
  EXPECT_EQ(ini.Value("Second", "c"), "x=y");
  EXPECT_EQ(ini.Value("Second", "missing"), std::nullopt);
  EXPECT_EQ(ini.Value("Missing", "c"), std::nullopt);
  // Each line ends as it did; the blank lines between sections as the file's first line.
  EXPECT_EQ(ini.ToString(),
            "top=1\r\n"
            "\r\n[First]\r\n; a comment\nb = two words  \nnot a pair\n=no name\nd=4\n"
            "\r\n[Second]\nc=x=y\n");
  EXPECT_EQ(ini.UnreadableLines().FirstLine, 5u);
  EXPECT_EQ(ini.UnreadableLines().Lines, 2u);
}

// Whatever the file holds, the reader takes what it can and keeps the rest; what it writes
// reads back to the same file, with every value as it was read.
TEST(IniFile, AnyTextReadsAndWritesBackAsItWas) {
  using namespace std::string_literals;
  struct Value {
    std::string section, name, value;
  };
  const std::string huge(1 << 20, 'x');
  const struct {
    const char* what;
    std::string text;
    std::string written;
    std::vector<Value> values;
    std::size_t firstUnreadable, unreadable;
  } cases[] = {
      {"brackets in a header",
       "[MainForm]\nFontSize=30\n[Other]\n[[odd]]\nkey=1\n[x]]\nk=2\n",
       "[MainForm]\nFontSize=30\n\n[Other]\n\n[[odd]]\nkey=1\n\n[x]]\nk=2\n",
       {{"MainForm", "FontSize", "30"}, {"[odd]", "key", "1"}, {"x]", "k", "2"}},
       0,
       0},
      {"a CR in a header",
       "[a\rb]\nk=v\n[\r]\nj=w\n",
       "[a\rb]\nk=v\n\n[\r]\nj=w\n",
       {{"a\rb", "k", "v"}, {"\r", "j", "w"}},
       0,
       0},
      {"a header ending in two CRs is no header",
       "[x]]\r\r\nk=1\n",
       "[x]]\r\r\nk=1\n",
       {{"", "k", "1"}},
       1,
       1},
      {"CR LF throughout",
       "[S]\r\nk=v\r\n[T]\r\nj=w\r\n",
       "[S]\r\nk=v\r\n\r\n[T]\r\nj=w\r\n",
       {{"S", "k", "v"}, {"T", "j", "w"}},
       0,
       0},
      {"values ending in CRs",
       "[S]\nk=v\r\r\nj=w\r\r\r\n",
       "[S]\nk=v\r\r\nj=w\r\r\r\n",
       {{"S", "k", "v\r"}, {"S", "j", "w\r\r"}},
       0,
       0},
      {"lines that are only CRs",
       "[S]\n\r\r\nk=1\n\r\r\r\n",
       "[S]\n\r\r\nk=1\n\r\r\r\n",
       {{"S", "k", "1"}},
       0,
       0},
      {"lone CRs inside a line",
       "[S]\nk=a\rb\n\rj\r=c\n",
       "[S]\nk=a\rb\n\rj\r=c\n",
       {{"S", "k", "a\rb"}, {"S", "\rj\r", "c"}},
       0,
       0},
      {"cut off after a CR", "[S]\nk=v\r", "[S]\nk=v\r\n", {{"S", "k", "v"}}, 0, 0},
      {"cut off with no line end", "[S]\r\nk=v", "[S]\r\nk=v\r\n", {{"S", "k", "v"}}, 0, 0},
      {"NULs and binary bytes",
       "[S\0]\nk=\0\xff\n\0\x01\n\xfe=\x80\n"s,
       "[S\0]\nk=\0\xff\n\0\x01\n\xfe=\x80\n"s,
       {{"S\0"s, "k", "\0\xff"s}, {"S\0"s, "\xfe", "\x80"}},
       3,
       1},
      {"huge lines",
       "[S]\nk=" + huge + "\n" + huge + "\n",
       "[S]\nk=" + huge + "\n" + huge + "\n",
       {{"S", "k", huge}},
       3,
       1},
      {"stray lines and comments",
       "junk\n[S]\n=x\n; c\n# c\n[half\nk=1\n",
       "junk\n\n[S]\n=x\n; c\n# c\n[half\nk=1\n",
       {{"S", "k", "1"}},
       1,
       3},
      {"empty headers are the nameless section",
       "[]\nk=1\n[S]\n[ ]\nj=2\n",
       "k=1\nj=2\n\n[S]\n",
       {{"", "k", "1"}, {"", "j", "2"}},
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniFile ini;
    ASSERT_NO_THROW(ini = IniFile::Parse(c.text));
    EXPECT_EQ(ini.ToString(), c.written);
    const IniFile back = IniFile::Parse(ini.ToString());
    EXPECT_EQ(back.ToString(), c.written);
    for (const Value& v : c.values) {
      EXPECT_EQ(ini.Value(v.section, v.name), v.value) << v.name;
      EXPECT_EQ(back.Value(v.section, v.name), v.value) << v.name;
    }
    EXPECT_EQ(ini.UnreadableLines().FirstLine, c.firstUnreadable);
    EXPECT_EQ(ini.UnreadableLines().Lines, c.unreadable);
  }
}

// Lines the program adds end as the file's first line does.
TEST(IniFile, AddedLinesEndAsTheFileDoes) {
  IniFile crlf = IniFile::Parse("[S]\r\nk=v\n");
  crlf.SetValue("S", "n", "1");
  crlf.SetValue("S", "k", "changed");
  crlf.SetValue("T", "m", "2");
  EXPECT_EQ(crlf.ToString(), "[S]\r\nk=changed\nn=1\r\n\r\n[T]\r\nm=2\r\n");
  IniFile lf = IniFile::Parse("[S]\nk=v\r\n");
  lf.SetValue("T", "m", "2");
  EXPECT_EQ(lf.ToString(), "[S]\nk=v\r\n\n[T]\nm=2\n");
}

// Values read and not changed go back as they were read, whatever escapes they seem to hold;
// a changed value is written anew.
TEST(IniFile, UnchangedValuesGoBackByteForByte) {
  IniFile ini = IniFile::Parse("[S]\npath=C:\\temp\\new\\x\nname = wreath \nsize=1\n");
  EXPECT_EQ(ini.Value("S", "name"), "wreath");
  ini.SetValue("S", "name", "wreath");
  ini.SetValue("S", "size", "2");
  EXPECT_EQ(ini.ToString(), "[S]\npath=C:\\temp\\new\\x\nname = wreath \nsize=2\n");
}

TEST(IniFile, ValuesCannotBreakTheirLine) {
  IniFile ini;
  const std::string tricky = "a\\b\nInjected=1\r\\n";
  ini.SetValue("S", "k", tricky);
  const std::string text = ini.ToString();
  EXPECT_EQ(text, "[S]\nk=a\\\\b\\nInjected=1\\r\\\\n\n");
  const IniFile back = IniFile::Parse(text);
  EXPECT_EQ(back.Value("S", "k"), tricky);
  EXPECT_EQ(back.Value("S", "Injected"), std::nullopt);
  // A hand-written Windows path keeps its backslashes.
  EXPECT_EQ(IniFile::Parse("[S]\np=C:\\temp\\x\n").Value("S", "p"), "C:\\temp\\x");
}

// Values are bytes: blanks at their ends are kept through an escape that no earlier file holds
// unescaped, and everything else, bytes that are not UTF-8 too, goes as it is.
TEST(IniFile, ValuesKeepEveryByte) {
  const std::string values[] = {" lead", "trail\t", " \t ", "in side", "\xff\xfe", "\\x20", ""};
  IniFile ini;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    ini.SetValue("S", "k" + std::to_string(i), values[i]);
  }
  const std::string text = ini.ToString();
  EXPECT_EQ(text,
            "[S]\nk0=\\x20lead\nk1=trail\\x09\nk2=\\x20\\x09\\x20\nk3=in side\nk4=\xff\xfe\n"
            "k5=\\\\x20\nk6=\n");
  const IniFile back = IniFile::Parse(text);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(back.Value("S", "k" + std::to_string(i)), values[i]) << i;
  }
  // Files written before read as they did: blanks around values go, "\\x20" is a backslash.
  const IniFile old = IniFile::Parse("[S]\na=  wreath \t\nb=C:\\\\x20\nc=\\xff\n");
  EXPECT_EQ(old.Value("S", "a"), "wreath");
  EXPECT_EQ(old.Value("S", "b"), "C:\\x20");
  EXPECT_EQ(old.Value("S", "c"), "\\xff");
}

TEST(IniFile, RejectsNamesThatWouldReadBackDifferently) {
  IniFile ini;
  for (const char* name : {"", "a=b", "a\nb", " a", "a ", "[a", ";a", "#a"}) {
    EXPECT_THROW(ini.SetValue("S", name, "v"), std::invalid_argument) << name;
  }
  EXPECT_THROW(ini.SetValue("S]", "a", "v"), std::invalid_argument);
  // A section the file has may take values whatever its name.
  IniFile odd = IniFile::Parse("[[odd]]\n");
  EXPECT_NO_THROW(odd.SetValue("[odd]", "a", "v"));
  EXPECT_EQ(odd.ToString(), "[[odd]]\na=v\n");
  EXPECT_NO_THROW(ini.SetValue("S", "MinMaxPos(1024x768)", "v"));
}

using ConfigFiles = TempConfig;

TEST_F(ConfigFiles, SettingsLiveUnderTheConfigHome) {
  EXPECT_EQ(platform::ConfigHome(), dir_);
  EXPECT_EQ(platform::SettingsFilePath(), dir_ / "Verholt" / "FREEGlimmerpine.ini");
  EXPECT_EQ(platform::SettingsFilePath("Software\\..\\..\\x"), dir_ / "x.ini");

  setenv("XDG_CONFIG_HOME", "relative/path", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(platform::ConfigHome(), "/home/someone/.config");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(platform::ConfigHome(), "/home/someone/.config");
}

TEST_F(ConfigFiles, SaveReplacesTheFileAndFollowsALink) {
  const auto real = dir_ / "real.ini";
  const auto link = dir_ / "deep" / "er" / "link.ini";
  WriteFile(real, "[S]\nold=1\n");
  std::filesystem::create_directories(link.parent_path());
  std::filesystem::create_symlink(real, link);

  IniFile ini = IniFile::Load(link);
  ini.SetValue("S", "new", "2");
  ini.Save(link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "[S]\nold=1\nnew=2\n");
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"deep", "real.ini"}));

  // A new file is created with its folders, private to the user.
  const auto fresh = dir_ / "a" / "b" / "fresh.ini";
  ini.Save(fresh);
  EXPECT_EQ(ReadFile(fresh), ReadFile(real));
  const auto perms = std::filesystem::status(fresh).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

// Temporary files of saves killed before their rename go at the next save; nothing else does.
TEST_F(ConfigFiles, SaveRemovesOnlyStaleTemporariesOfItsOwnFile) {
  const auto file = dir_ / "s.ini";
  auto make = [&](const std::string& name, bool old) {
    WriteFile(dir_ / name, "partial");
    if (old) {
      const auto then = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
      std::filesystem::last_write_time(dir_ / name, then);
    }
  };
  make("s.ini.tmp-a1B2c3", true);
  make("s.ini.tmp-ZZZZZZ", true);
  make("s.ini.tmp-fresh1", false);  // a save in progress elsewhere
  make("s.ini.tmp-abcdefg", true);  // not the pattern: seven characters
  make("s.ini.tmp-ab.def", true);   // nor this
  make("t.ini.tmp-abcdef", true);   // another file's
  make("s.ini.tmp-", true);
  std::filesystem::create_directory(dir_ / "s.ini.tmp-folder");
  std::filesystem::create_symlink(dir_ / "t.ini.tmp-abcdef", dir_ / "s.ini.tmp-link01");
  IniFile ini;
  ini.SetValue("S", "k", "v");
  ini.Save(file);
  EXPECT_EQ(FilesIn(dir_),
            (std::vector<std::string>{"s.ini", "s.ini.tmp-", "s.ini.tmp-ab.def",
                                      "s.ini.tmp-abcdefg", "s.ini.tmp-folder", "s.ini.tmp-fresh1",
                                      "s.ini.tmp-link01", "t.ini.tmp-abcdef"}));
}

// At a start every temporary a killed save left goes, however fresh; one that a save holds
// (it locks its temporary until the rename) stays, and so does everything else.
TEST_F(ConfigFiles, StartRemovesLeftoverTemporariesButNotOneBeingWritten) {
  const auto real = dir_ / "real" / "s.ini";
  const auto file = dir_ / "Verholt" / "s.ini";  // a link, as the save follows it
  WriteFile(real, "[S]\n");
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::create_symlink(real, file);
  const auto folder = real.parent_path();
  for (const char* name : {"s.ini.tmp-a1B2c3", "s.ini.tmp-fresh1", "s.ini.tmp-inuse1",
                           "s.ini.tmp-abcdefg", "t.ini.tmp-abcdef"}) {
    WriteFile(folder / name, "partial");
  }
  std::filesystem::create_directory(folder / "s.ini.tmp-folder");
  std::filesystem::create_symlink(folder / "t.ini.tmp-abcdef", folder / "s.ini.tmp-link01");
  WriteFile(file.parent_path() / "s.ini.tmp-beside", "not where saves write");
  const int held = open((folder / "s.ini.tmp-inuse1").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  platform::RemoveLeftoverTemporaries(file);
  close(held);
  EXPECT_EQ(FilesIn(folder),
            (std::vector<std::string>{"s.ini", "s.ini.tmp-abcdefg", "s.ini.tmp-folder",
                                      "s.ini.tmp-inuse1", "s.ini.tmp-link01", "t.ini.tmp-abcdef"}));
  EXPECT_EQ(FilesIn(file.parent_path()), (std::vector<std::string>{"s.ini", "s.ini.tmp-beside"}));
  EXPECT_NO_THROW(platform::RemoveLeftoverTemporaries(dir_ / "none" / "s.ini"));
}

TEST_F(ConfigFiles, KeepAsideMovesTheFileToAFreeDatedName) {
  const auto file = dir_ / "s.ini";
  std::vector<std::filesystem::path> aside;
  for (int i = 0; i < 3; ++i) {
    WriteFile(file, "content " + std::to_string(i));
    aside.push_back(platform::KeepAside(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadFile(aside.back()), "content " + std::to_string(i));
  }
  const std::regex dated(R"(s\.ini\.bad-20[0-9]{6}-[0-9]{6}(-[23])?)");
  for (const auto& path : aside) {
    EXPECT_TRUE(std::regex_match(path.filename().string(), dated)) << path;
    EXPECT_EQ(path.parent_path(), dir_);
  }
  EXPECT_EQ(FilesIn(dir_).size(), 3u);
  EXPECT_THROW(platform::KeepAside(dir_ / "missing.ini"), std::system_error);
}

TEST_F(ConfigFiles, FailedSaveLeavesTheOldFileAndNoTemporary) {
  IniFile ini;
  ini.SetValue("S", "k", std::string(4096, 'x'));

  // A regular file where a folder should be.
  WriteFile(dir_ / "plain", "x");
  try {
    ini.Save(dir_ / "plain" / "s.ini");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(
        std::string(e.what()).find("Cannot save settings to \"" + dir_.string() + "/plain/s.ini\""),
        std::string::npos)
        << e.what();
  }

  // A folder in the place of the file: the rename fails after the temporary was written.
  std::filesystem::create_directories(dir_ / "taken.ini");
  EXPECT_THROW(ini.Save(dir_ / "taken.ini"), std::runtime_error);
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"plain", "taken.ini"}));

  // The disk fills up while writing (a file size limit stands in; as root nothing else stops
  // a write).
  const auto file = dir_ / "s.ini";
  WriteFile(file, "[S]\nk=old\n");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1024;
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    ini.Save(file);
  } catch (const std::runtime_error&) {
    threw = true;
  }
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadFile(file), "[S]\nk=old\n");
  EXPECT_EQ(FilesIn(dir_), (std::vector<std::string>{"plain", "s.ini", "taken.ini"}));
}

TEST_F(ConfigFiles, LoadTellsMissingFromUnreadable) {
  EXPECT_TRUE(IniFile::Load(dir_ / "none.ini").Sections().empty());
  std::filesystem::create_directories(dir_ / "folder.ini");
  try {
    IniFile::Load(dir_ / "folder.ini");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read settings from \"" +
                                         (dir_ / "folder.ini").string() + "\": it is a directory");
  }
  // A FIFO would block the read until a writer came: refused without waiting.
  ASSERT_EQ(mkfifo((dir_ / "fifo.ini").c_str(), 0600), 0);
  try {
    IniFile::Load(dir_ / "fifo.ini");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read settings from \"" + (dir_ / "fifo.ini").string() +
                                         "\": it is not a regular file");
  }
}

}  // namespace
