#include "platform/session/SingleInstance.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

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

// A runtime folder and a cache home of the test's own.
class RuntimeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glimmer-instance.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
      if (const char* value = std::getenv(name)) saved_[name] = value;
    }
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
  }
  void TearDown() override {
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
      if (saved_.contains(name)) {
        setenv(name, saved_[name].c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::map<std::string, std::string> saved_;
};

mode_t ModeOf(const fs::path& path) {
  struct stat info = {};
  return lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(RuntimeFolder, OnlyAFolderNobodyElseMayEnter) {
  const fs::path cache = dir_ / "cache" / "glimmerpine";
  fs::create_directory(dir_ / "open");
  chmod((dir_ / "open").c_str(), 0755);
  std::ofstream(dir_ / "file").put('x');
  // A runtime folder whose socket path would not fit: 107 bytes at most.
  const fs::path deep = dir_ / std::string(100 - dir_.string().size(), 'd');
  fs::create_directory(deep);
  chmod(deep.c_str(), 0700);
  const struct {
    std::string runtime;
    fs::path expected;
    std::string problem;
  } cases[] = {
      {dir_.string(), dir_, ""},
      {(dir_ / "open").string(), cache, "may be entered by other users"},
      {(dir_ / "file").string(), cache, "is not a folder"},
      {(dir_ / "missing").string(), cache, "no such file"},
      {"relative", cache, "is not an absolute path"},
      {deep.string(), cache, "is too long a path for a socket"},
      {"", cache, ""},
  };
  for (const auto& c : cases) {
    setenv("XDG_RUNTIME_DIR", c.runtime.c_str(), 1);
    const platform::InstanceFolder place = platform::PrivateInstanceFolder("glimmerpine-_0.socket");
    EXPECT_EQ(place.folder, c.expected) << c.runtime;
    EXPECT_NE(place.problem.find(c.problem), std::string::npos) << place.problem;
    if (!c.problem.empty()) {
      EXPECT_NE(place.problem.find("XDG_RUNTIME_DIR \"" + c.runtime + "\""), std::string::npos);
    }
    if (c.expected == cache) {
      EXPECT_EQ(ModeOf(cache), 0700u) << c.runtime;
    }
  }
}

TEST_F(RuntimeFolder, TheCacheFolderIsRepairedOrNamedWithWhatIsWrong) {
  unsetenv("XDG_RUNTIME_DIR");
  const fs::path cache = dir_ / "cache" / "glimmerpine";
  fs::create_directories(cache);
  chmod(cache.c_str(), 0755);
  EXPECT_EQ(platform::PrivateInstanceFolder("s").folder, cache);
  EXPECT_EQ(ModeOf(cache), 0700u) << "the user's own open folder is made private";

  fs::remove(cache);
  fs::create_directory(dir_ / "elsewhere");
  fs::create_directory_symlink(dir_ / "elsewhere", cache);
  platform::InstanceFolder place = platform::PrivateInstanceFolder("s");
  EXPECT_TRUE(place.folder.empty());
  EXPECT_NE(place.problem.find("\"" + cache.string() + "\" is a symbolic link"), std::string::npos)
      << place.problem;

  fs::remove(cache);
  std::ofstream(cache).put('x');
  place = platform::PrivateInstanceFolder("s");
  EXPECT_TRUE(place.folder.empty());
  EXPECT_NE(place.problem.find("\"" + cache.string() + "\" is not a folder"), std::string::npos)
      << place.problem;

  // Without a folder the program runs, and says where and why.
  platform::SingleInstance alone("_0");
  EXPECT_EQ(alone.Claim(1s), Outcome::Alone);
  EXPECT_NE(alone.Error().find(cache.string()), std::string::npos) << alone.Error();
}

TEST_F(RuntimeFolder, ASocketPathTooLongIsSaidAtOnce) {
  // Both folders too long: the lock still keeps a second ornament out, without a wait.
  const fs::path deep = dir_ / std::string(120, 'd');
  fs::create_directory(deep);
  chmod(deep.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
  setenv("XDG_CACHE_HOME", deep.c_str(), 1);
  platform::SingleInstance first("_0");
  ASSERT_EQ(first.Claim(1s), Outcome::First);
  EXPECT_FALSE(first.Listen([] {}));
  EXPECT_NE(first.Error().find("is too long"), std::string::npos) << first.Error();

  platform::SingleInstance second("_0");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(second.Claim(30s), Outcome::NoAnswer);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "waited for an answer";
  EXPECT_NE(second.Error().find(first.SocketPath().string()), std::string::npos) << second.Error();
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

// A client socket connected to path, or -1.
int ConnectRaw(const fs::path& path, int flags = 0) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | flags, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  close(fd);
  return -1;
}

// Runs a later start while the first one's event loop turns, as it does in the program.
Outcome LaterStart(const std::string& key) {
  auto later = std::async(std::launch::async, [key] {
    platform::SingleInstance instance(key);
    return instance.Claim(20s);
  });
  while (later.wait_for(0s) != std::future_status::ready) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return later.get();
}

TEST_F(RuntimeFolder, FirstStartListensLaterStartsHandOver) {
  auto first = std::make_unique<platform::SingleInstance>("_7");
  LeaveStaleSocket(dir_ / "glimmerpine-_7.socket");
  ASSERT_EQ(first->Claim(1s), Outcome::First);
  int shown = 0;
  ASSERT_TRUE(first->Listen([&] { ++shown; })) << first->Error();

  // A later start waits for the answer, which only the first one's event loop gives.
  EXPECT_EQ(LaterStart("_7"), Outcome::HandedOver);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, 1);

  // Another display is another ornament.
  EXPECT_EQ(platform::SingleInstance("_8").Claim(1s), Outcome::First);

  // A first instance that does not answer holds the lock all the same.
  EXPECT_EQ(platform::SingleInstance("_7").Claim(300ms), Outcome::NoAnswer);
  // One that takes the request and never answers (stopped, or stuck) is not waited for long,
  // nor is one whose queue is full, where a connect would wait for room.
  for (const bool queueFull : {false, true}) {
    std::vector<int> queued;
    while (queueFull && queued.size() < 10000) {
      queued.push_back(ConnectRaw(dir_ / "glimmerpine-_7.socket", SOCK_NONBLOCK));
      if (queued.back() < 0) break;
    }
    platform::SingleInstance later("_7");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(later.Claim(30s), Outcome::NoAnswer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "waited for an answer";
    const std::string said =
        queueFull ? "took no connection within 2 seconds"
                  : "(process " + std::to_string(getpid()) + ") did not answer within 2 seconds";
    EXPECT_NE(later.Error().find(said), std::string::npos) << later.Error();
    for (const int fd : queued) {
      if (fd >= 0) close(fd);
    }
    QCoreApplication::processEvents();
  }

  // Once it has ended, however it ended, the next start is the first.
  first.reset();
  LeaveStaleSocket(dir_ / "glimmerpine-_7.socket");
  platform::SingleInstance next("_7");
  EXPECT_EQ(next.Claim(1s), Outcome::First);
  EXPECT_TRUE(next.Listen([] {})) << next.Error();
}

// Whatever holds the socket's name when the lock is taken is no live socket: the holder clears
// it and listens, and a later start hands over. A folder with something in it is kept aside.
TEST_F(RuntimeFolder, TheHolderClearsWhatTookTheSocketPath) {
  const fs::path socket = dir_ / "glimmerpine-_7.socket";
  fs::create_directory(dir_ / "elsewhere");
  std::ofstream(dir_ / "elsewhere" / "kept").put('x');
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a dead socket", [&] { LeaveStaleSocket(socket); }},
      {"an empty folder", [&] { fs::create_directory(socket); }},
      {"a folder with a file in it",
       [&] {
         fs::create_directory(socket);
         std::ofstream(socket / "note").put('x');
       }},
      {"a regular file", [&] { std::ofstream(socket).put('x'); }},
      {"a FIFO", [&] { mkfifo(socket.c_str(), 0600); }},
      {"a link to a folder", [&] { fs::create_directory_symlink(dir_ / "elsewhere", socket); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    {
      platform::SingleInstance first("_7");
      ASSERT_EQ(first.Claim(1s), Outcome::First);
      int shown = 0;
      ASSERT_TRUE(first.Listen([&] { ++shown; })) << first.Error();
      EXPECT_EQ(LaterStart("_7"), Outcome::HandedOver);
      QCoreApplication::processEvents();
      EXPECT_EQ(shown, 1);
    }
    fs::remove(socket);
  }
  EXPECT_TRUE(fs::exists(dir_ / "elsewhere" / "kept")) << "followed the link";
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    if (entry.path().filename().string().starts_with("glimmerpine-_7.socket.aside-")) {
      ++aside;
      EXPECT_TRUE(fs::exists(entry.path() / "note"));
    }
  }
  EXPECT_EQ(aside, 1);
}

// True once the other end has hung up.
bool HungUp(int fd) {
  pollfd wait{fd, POLLIN, 0};
  char c = 0;
  return poll(&wait, 1, 0) == 1 && read(fd, &c, 1) == 0;
}

// Peers that connect and never finish a request are dropped, at most 16 are held at once, and
// none of them keeps a later start from handing over.
TEST_F(RuntimeFolder, IdlePeersAreDroppedAndKeepNoLaterStartOut) {
  platform::SingleInstance first("_7");
  ASSERT_EQ(first.Claim(1s), Outcome::First);
  ASSERT_TRUE(first.Listen([] {})) << first.Error();
  std::vector<int> idle;
  for (int i = 0; i < 40; ++i) {
    idle.push_back(ConnectRaw(first.SocketPath()));
    ASSERT_GE(idle.back(), 0);
    if (i % 2 == 0) send(idle.back(), "sho", 3, MSG_NOSIGNAL);  // half a request
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  const auto open = [&] {
    return std::count_if(idle.begin(), idle.end(), [](int fd) { return !HungUp(fd); });
  };
  EXPECT_EQ(open(), 16);
  EXPECT_EQ(LaterStart("_7"), Outcome::HandedOver);
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  while (open() > 0 && std::chrono::steady_clock::now() < giveUp) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(open(), 0) << "idle peers were not dropped";
  for (const int fd : idle) close(fd);
}

}  // namespace
