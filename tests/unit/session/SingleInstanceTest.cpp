#include "platform/session/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

namespace {

namespace fs = std::filesystem;
using Outcome = platform::SingleInstance::Outcome;
using namespace std::chrono_literals;

TEST(SingleInstance, DisplayKeys) {
  const struct {
    const char* x11;
    const char* wayland;
    const char* key;
  } cases[] = {
      {":0", nullptr, "_0"},
      {":0.1", "wayland-0", "_0"},
      {"localhost:10.0", nullptr, "localhost_10"},
      {"host.example:3", nullptr, "host.example_3"},
      {"../../x:1", nullptr, ".._.._x_1"},
      {"", "wayland-1", "wayland_wayland-1"},
      {nullptr, nullptr, "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DisplayKey(c.x11, c.wayland), c.key)
        << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-");
  }
}

class RuntimeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glimmer-instance.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    if (saved) saved_ = saved;
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_) {
      setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::optional<std::string> saved_;
};

TEST_F(RuntimeFolder, OnlyAFolderNobodyElseMayEnter) {
  const fs::path fallback = "/tmp/glimmerpine-" + std::to_string(geteuid());
  fs::create_directory(dir_ / "open");
  chmod((dir_ / "open").c_str(), 0755);
  std::ofstream(dir_ / "file").put('x');
  const struct {
    std::string runtime;
    fs::path expected;
  } cases[] = {
      {dir_.string(), dir_},
      {(dir_ / "open").string(), fallback},
      {(dir_ / "file").string(), fallback},
      {(dir_ / "missing").string(), fallback},
      {"relative", fallback},
  };
  for (const auto& c : cases) {
    setenv("XDG_RUNTIME_DIR", c.runtime.c_str(), 1);
    EXPECT_EQ(platform::PrivateRuntimeFolder().value_or("none"), c.expected) << c.runtime;
  }
  struct stat info {};
  ASSERT_EQ(lstat(fallback.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A socket file that nobody listens on, as a crashed instance leaves it.
void LeaveStaleSocket(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

TEST_F(RuntimeFolder, FirstStartListensLaterStartsHandOver) {
  auto first = std::make_unique<platform::SingleInstance>("_7");
  LeaveStaleSocket(dir_ / "glimmerpine-_7.socket");
  ASSERT_EQ(first->Claim(1s), Outcome::First);
  int shown = 0;
  ASSERT_TRUE(first->Listen([&] { ++shown; })) << first->Error();

  // A later start waits for the answer, which only the first one's event loop gives.
  auto second = std::async(std::launch::async, [] {
    platform::SingleInstance later("_7");
    return later.Claim(20s);
  });
  while (second.wait_for(0s) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  EXPECT_EQ(second.get(), Outcome::HandedOver);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, 1);

  // Another display is another ornament.
  EXPECT_EQ(platform::SingleInstance("_8").Claim(1s), Outcome::First);

  // A first instance that does not answer holds the lock all the same.
  EXPECT_EQ(platform::SingleInstance("_7").Claim(300ms), Outcome::NoAnswer);

  // Once it has ended, however it ended, the next start is the first.
  first.reset();
  LeaveStaleSocket(dir_ / "glimmerpine-_7.socket");
  platform::SingleInstance next("_7");
  EXPECT_EQ(next.Claim(1s), Outcome::First);
  EXPECT_TRUE(next.Listen([] {})) << next.Error();
}

}  // namespace
