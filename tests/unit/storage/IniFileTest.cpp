#include "platform/storage/IniFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <stdexcept>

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
  EXPECT_EQ(ini.ToString(),
            "top=1\n"
            "\n[First]\n; a comment\nb = two words  \nnot a pair\n=no name\nd=4\n"
            "\n[Second]\nc=x=y\n");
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
