/*
 * Checks how the program finds its data: the folder shipped with it, the user's own folder, and
 * the search through both for one file. The tests build small trees in the fixture's temporary
 * folder and compare the returned paths, most of which need not exist. A search that fails still
 * returns a path, so that an error message can name a place. The user folder depends on
 * environment variables, which is why the fixture saves and restores XDG_DATA_HOME.
 */
#include "platform/storage/DataFolders.h"

#include <gtest/gtest.h>

#include "TempConfig.h"

namespace {

class DataFoldersTest : public TempConfig {
 protected:
  void SetUp() override {
    TempConfig::SetUp();
    // Copied into an optional, so that a variable that was unset can be told from one set to an
    // empty text, and each is restored as it was.
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldData_ = old;
  }
  void TearDown() override {
    if (oldData_) {
      setenv("XDG_DATA_HOME", oldData_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    TempConfig::TearDown();
  }
  std::optional<std::string> oldData_;
};

TEST_F(DataFoldersTest, ShippedDataBesideTheProgramElseInItsShareFolder) {
  struct Case {
    const char* made;  // what lies beside bin/ or in the tree
    const char* program;
    const char* expected;
  };
  // Each row has its own top folder, so none sees another's files. In the first two, star.png or a
  // skins folder beside the program makes the program's own folder the answer; the others go from
  // bin/ over to share/glimmerpine.
  const Case cases[] = {
      {"build/star.png", "build/glimmerpine", "build"},
      {"copy/skins/", "copy/glimmerpine", "copy"},
      {"moved/share/glimmerpine/skins/", "moved/bin/glimmerpine", "moved/share/glimmerpine"},
      // Nothing anywhere: the installed place, so a message names where the data belongs.
      {"empty/bin/", "empty/bin/glimmerpine", "empty/share/glimmerpine"},
      // A file named like the sprite's folder is not a skins folder.
      {"odd/bin/skins", "odd/bin/glimmerpine", "odd/share/glimmerpine"},
  };
  for (const Case& c : cases) {
    const std::string made = c.made;
    // A trailing slash marks a folder to create; anything else becomes a small file.
    if (made.ends_with('/')) {
      std::filesystem::create_directories(dir_ / made);
    } else {
      WriteFile(dir_ / made, "x");
    }
    EXPECT_EQ(platform::ShippedDataFolder(dir_ / c.program), dir_ / c.expected) << c.made;
  }
}

TEST_F(DataFoldersTest, UserFolderUnderTheDataHomeWhenItIsAbsolute) {
  setenv("HOME", (dir_ / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  EXPECT_EQ(platform::UserDataFolder(), dir_ / "data" / "glimmerpine");
  // A relative or empty value counts as unset, so the folder under HOME is used.
  for (const char* ignored : {"relative/data", ""}) {
    setenv("XDG_DATA_HOME", ignored, 1);
    EXPECT_EQ(platform::UserDataFolder(), dir_ / "home" / ".local" / "share" / "glimmerpine");
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::UserDataFolder(), dir_ / "home" / ".local" / "share" / "glimmerpine");
  // Asking for the folder must not create it.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "home"));
}

TEST_F(DataFoldersTest, FirstFolderHoldingTheFileWinsElseTheLastFolderIsNamed) {
  // The order is the priority: both.png lies in each folder and must come from the user's.
  const std::vector<std::filesystem::path> folders = {dir_ / "user", dir_ / "shipped"};
  WriteFile(dir_ / "user/skins/mine.png", "x");
  WriteFile(dir_ / "user/skins/both.png", "x");
  WriteFile(dir_ / "shipped/skins/both.png", "x");
  WriteFile(dir_ / "shipped/skins/white.png", "x");
  // A folder with the file's name is passed over, so the shipped white.png is found.
  std::filesystem::create_directories(dir_ / "user/skins/white.png");
  // A link to itself is the user's file that cannot be read; a dangling one is no file.
  WriteFile(dir_ / "shipped/skins/loop.png", "x");
  WriteFile(dir_ / "shipped/skins/dangling.png", "x");
  // Relative targets are resolved in the link's own folder, so loop.png leads back to itself and
  // gone.png leads to nothing.
  std::filesystem::create_symlink("loop.png", dir_ / "user/skins/loop.png");
  std::filesystem::create_symlink("gone.png", dir_ / "user/skins/dangling.png");
  EXPECT_EQ(platform::FindDataFile(folders, "skins", "mine", ".png"), dir_ / "user/skins/mine.png");
  EXPECT_EQ(platform::FindDataFile(folders, "skins", "both", ".png"), dir_ / "user/skins/both.png");
  EXPECT_EQ(platform::FindDataFile(folders, "skins", "white", ".png"),
            dir_ / "shipped/skins/white.png");
  EXPECT_EQ(platform::FindDataFile(folders, "skins", "loop", ".png"), dir_ / "user/skins/loop.png");
  EXPECT_EQ(platform::FindDataFile(folders, "skins", "dangling", ".png"),
            dir_ / "shipped/skins/dangling.png");
  // With no match the path is built from the last folder in the list, here the shipped one.
  EXPECT_EQ(platform::FindDataFile(folders, "sounds", "none", ".mp3"),
            dir_ / "shipped/sounds/none.mp3");
}

// Names that could mean a file elsewhere are no base names; the empty name is one (of ".png").
TEST_F(DataFoldersTest, BaseNamesAndTheNamesOfFiles) {
  for (const std::string name : {"", "nice4", " x ", "\xff\xfe", "...", ".hidden"}) {
    EXPECT_TRUE(platform::IsBaseName(name)) << name;
  }
  // The length of 3 keeps the zero byte in the last name; a system call would take the name as
  // ending there, and so mean the file "a".
  for (const std::string& name : {std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("/"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(platform::IsBaseName(name)) << name;
  }
  EXPECT_EQ(platform::NameWithoutExtension("/s/skins/x.backup.png"), "x.backup");
  // The standard path::stem would give ".png" here, as it takes a leading dot as part of the name.
  // The empty name is needed, because FindDataFile adds the extension to it again below.
  EXPECT_EQ(platform::NameWithoutExtension("/s/skins/.png"), "");
  EXPECT_EQ(platform::NameWithoutExtension("star"), "star");
  WriteFile(dir_ / "shipped/skins/.png", "x");
  EXPECT_EQ(platform::FindDataFile({dir_ / "user", dir_ / "shipped"}, "skins", "", ".png"),
            dir_ / "shipped/skins/.png");
}

// A file found nowhere is told with every folder it was looked for in, the user's first.
TEST_F(DataFoldersTest, NotFoundNamesEveryFolderLookedIn) {
  // %1 takes the file name and %2 the list of folders, each with the subfolder added and in
  // quotes, joined by "or in". With a single folder, as in the second check, no joining words
  // appear.
  EXPECT_EQ(platform::NotFoundMessage("There is no sound file \"%1\" in %2",
                                      {"/home/u/glimmerpine", "/usr/share/glimmerpine"}, "sounds",
                                      "Bells.mp3")
                .English(),
            "There is no sound file \"Bells.mp3\" in \"/home/u/glimmerpine/sounds\" or in "
            "\"/usr/share/glimmerpine/sounds\"");
  EXPECT_EQ(platform::NotFoundMessage("There is no skin file \"%1\" in %2", {"/opt/g"}, "skins",
                                      "white.png")
                .English(),
            "There is no skin file \"white.png\" in \"/opt/g/skins\"");
}

}  // namespace
