#include "platform/storage/NoFollowWrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// nobody: a user other than the one running the tests, for folders and links of another's.
constexpr uid_t kOtherUid = 65534;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : "<unreadable>";
}

void Put(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class NoFollowWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glimmer-nofollow-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    Put(dir_ / "victim", "the victim's own file");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A folder of another user's with the given mode (needs root to give it away).
  fs::path OthersFolder(const std::string& name, mode_t mode) {
    const fs::path folder = dir_ / name;
    fs::create_directory(folder);
    EXPECT_EQ(chown(folder.c_str(), kOtherUid, kOtherUid), 0);
    EXPECT_EQ(chmod(folder.c_str(), mode), 0);
    return folder;
  }
  fs::path dir_;
};

// Every refusal is found by the check before anything is drawn and again by the write itself,
// with the same words; a refused write leaves the target and what a link points to as they were
// and no temporary file behind.
TEST_F(NoFollowWrite, RefusesLinksOtherThanFilesAndFoldersOthersMayChange) {
  const bool root = geteuid() == 0;
  const struct {
    const char* what;
    std::function<fs::path()> make;  // the output to write
    std::string problem;
    bool needsRoot;
  } cases[] = {
      {"a link to a file",
       [&] {
         fs::create_symlink(dir_ / "victim", dir_ / "out.png");
         return dir_ / "out.png";
       },
       "it is a symbolic link, which is not followed", false},
      {"a dangling link",
       [&] {
         fs::create_symlink(dir_ / "made-through-the-link", dir_ / "out.png");
         return dir_ / "out.png";
       },
       "it is a symbolic link, which is not followed", false},
      {"a link to a folder",
       [&] {
         fs::create_directory_symlink(dir_, dir_ / "out.png");
         return dir_ / "out.png";
       },
       "it is a symbolic link, which is not followed", false},
      {"a link planted by another user in a sticky folder",
       [&] {
         const fs::path tmp = OthersFolder("tmp", 01777);
         fs::create_symlink(dir_ / "victim", tmp / "preview.png");
         EXPECT_EQ(lchown((tmp / "preview.png").c_str(), kOtherUid, kOtherUid), 0);
         return tmp / "preview.png";
       },
       "it is a symbolic link, which is not followed", true},
      {"a folder",
       [&] {
         fs::create_directory(dir_ / "out.png");
         return dir_ / "out.png";
       },
       "it is a directory", false},
      {"a path that names a folder", [&] { return fs::path(dir_.string() + "/"); },
       "it is a directory", false},
      {"a FIFO",
       [&] {
         mkfifo((dir_ / "out.png").c_str(), 0600);
         return dir_ / "out.png";
       },
       "it is not a regular file", false},
      {"a missing folder", [&] { return dir_ / "none" / "out.png"; }, "no such folder", false},
      {"a file where a folder should be", [&] { return dir_ / "victim" / "out.png"; },
       "a folder on its path is a file", false},
      {"another user's folder open to all, without a sticky bit",
       [&] { return OthersFolder("shared", 0777) / "out.png"; },
       "its folder belongs to another user, who may write in it (uid 65534, no sticky bit)", true},
      {"another user's folder open to its owner only",
       [&] { return OthersFolder("theirs", 0755) / "out.png"; },
       "its folder belongs to another user, who may write in it (uid 65534, no sticky bit)", true},
  };
  for (const auto& c : cases) {
    if (c.needsRoot && !root) continue;
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "out.png");
    const fs::path output = c.make();
    const fs::path folder = output.parent_path();
    const std::vector<std::string> before =
        fs::is_directory(folder) ? Names(folder) : std::vector<std::string>{};
    for (const bool write : {false, true}) {
      try {
        if (write) {
          platform::WriteFileNoFollow(output, "PNG", platform::NewFileAccess::AsUmaskAllows);
        } else {
          platform::CheckNoFollowTarget(output);
        }
        ADD_FAILURE() << (write ? "written" : "passed the check");
      } catch (const platform::UnsafeTarget& unsafe) {
        EXPECT_EQ(unsafe.what(), c.problem) << (write ? "write" : "check");
      }
    }
    EXPECT_EQ(Contents(dir_ / "victim"), "the victim's own file");
    EXPECT_FALSE(fs::exists(dir_ / "made-through-the-link"));
    if (fs::is_directory(folder)) {
      EXPECT_EQ(Names(folder), before);
    }
  }
}

// What is written: a new file with the permissions asked for, an existing one replaced keeping
// its own, also in a sticky folder of another user's and in a folder of root's.
TEST_F(NoFollowWrite, WritesNewAndRegularFiles) {
  const mode_t mask = umask(022);
  Put(dir_ / "old.png", "yesterday");
  chmod((dir_ / "old.png").c_str(), 0640);
  std::vector<fs::path> folders = {dir_};
  if (geteuid() == 0) folders.push_back(OthersFolder("tmp", 01777));
  for (const fs::path& folder : folders) {
    SCOPED_TRACE(folder.string());
    platform::WriteFileNoFollow(folder / "new.png", "PNG", platform::NewFileAccess::AsUmaskAllows);
    platform::WriteFileNoFollow(folder / "private.png", "PNG", platform::NewFileAccess::OwnerOnly);
    EXPECT_EQ(Contents(folder / "new.png"), "PNG");
    EXPECT_EQ(fs::status(folder / "new.png").permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(folder / "private.png").permissions(), fs::perms(0600));
  }
  platform::CheckNoFollowTarget(dir_ / "old.png");
  platform::WriteFileNoFollow(dir_ / "old.png", "today", platform::NewFileAccess::AsUmaskAllows);
  EXPECT_EQ(Contents(dir_ / "old.png"), "today");
  EXPECT_EQ(fs::status(dir_ / "old.png").permissions(), fs::perms(0640));
  umask(mask);
}

// A temporary file a killed write left is removed by the next write once it is a minute old; a
// fresh one may be another write's, and a link or a name not made as ours make is no temporary.
TEST_F(NoFollowWrite, RemovesOnlyStaleTemporariesOfItsOwn) {
  const auto old = [&](const std::string& name) {
    Put(dir_ / name, "half");
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 120, 0}};
    utimensat(AT_FDCWD, (dir_ / name).c_str(), times, AT_SYMLINK_NOFOLLOW);
  };
  old("out.png.tmp-Ab3dE9");
  old("out.png.tmp-Ab3dE");
  old("out.png.tmp-Ab3dE!");
  old("other.png.tmp-Ab3dE9");
  Put(dir_ / "out.png.tmp-fresh1", "half");
  fs::create_symlink(dir_ / "victim", dir_ / "out.png.tmp-link01");
  platform::WriteFileNoFollow(dir_ / "out.png", "PNG", platform::NewFileAccess::AsUmaskAllows);
  EXPECT_EQ(Names(dir_),
            (std::vector<std::string>{"other.png.tmp-Ab3dE9", "out.png", "out.png.tmp-Ab3dE",
                                      "out.png.tmp-Ab3dE!", "out.png.tmp-fresh1",
                                      "out.png.tmp-link01", "victim"}));
  EXPECT_EQ(Contents(dir_ / "victim"), "the victim's own file");
}

}  // namespace
