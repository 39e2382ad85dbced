#include "platform/session/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>

#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage/ConfigFiles.h"
#include "platform/storage/FileErrors.h"

namespace platform {
namespace {

constexpr std::string_view kShowRequest = "show\n";
constexpr std::string_view kShowAnswer = "ok\n";
// How long a request and its answer may take, on either side.
constexpr std::chrono::seconds kAnswerTime{2};
constexpr qsizetype kMaxPeers = 16;

bool PeerIsThisUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// What a later start heard from the holder of the lock.
enum class Reach {
  Answered,  // it took the request
  Silent,    // connected, but no answer in time: stopped, or stuck
  Busy,      // it takes no connections: its queue is full
  Absent,    // no socket, or it hung up: starting, ending, or dropped this peer
};

struct Reply {
  Reach reach;
  pid_t holder = 0;
};

// Reads the answer until it is complete, the peer hangs up or the time is up.
Reach ReadAnswer(int fd, std::chrono::steady_clock::time_point answerBy) {
  std::string answer;
  while (answer.size() < kShowAnswer.size()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        answerBy - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Reach::Silent;
    pollfd wait{fd, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Reach::Silent;
    if (ready < 0) return Reach::Absent;
    char buffer[8];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (count <= 0) return Reach::Absent;
    answer.append(buffer, static_cast<std::size_t>(count));
  }
  return answer == kShowAnswer ? Reach::Answered : Reach::Absent;
}

// Asks the running instance to show itself. Nothing here blocks past answerBy: the connect does
// not wait for room in a full queue.
Reply Ask(const std::filesystem::path& path, std::chrono::steady_clock::time_point answerBy) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  if (text.size() >= sizeof address.sun_path) return {Reach::Absent};
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return {Reach::Absent};
  Reply reply{Reach::Absent};
  ucred peer{};
  socklen_t size = sizeof peer;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno == EAGAIN) reply.reach = Reach::Busy;
  } else if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid() &&
             send(fd, kShowRequest.data(), kShowRequest.size(), MSG_NOSIGNAL) ==
                 static_cast<ssize_t>(kShowRequest.size())) {
    reply = {ReadAnswer(fd, answerBy), peer.pid};
  }
  close(fd);
  return reply;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
  return text;
}

// Makes the folder, or checks the one there: a real directory of this user's, which gets mode
// 0700 if it had a wider one. Empty when it is fit for use, else what is wrong with it.
std::string PrivateFolderProblem(const std::filesystem::path& folder) {
  const std::string quoted = "\"" + folder.string() + "\"";
  std::error_code error;
  std::filesystem::create_directories(folder.parent_path(), error);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return "cannot make the folder " + quoted + ": " + FileProblem(errno).English();
  }
  // Checked and repaired through one handle, so that nothing can be swapped in between.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int openError = errno;
    struct stat info = {};
    if (lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
      return quoted + " is a symbolic link, not a folder";
    }
    if (openError == ENOTDIR) return quoted + " is not a folder";
    return "cannot open the folder " + quoted + ": " + FileProblem(openError).English();
  }
  std::string problem;
  struct stat info = {};
  if (fstat(fd, &info) != 0) {
    problem = "cannot read the folder " + quoted + ": " + FileProblem(errno).English();
  } else if (info.st_uid != geteuid()) {
    problem = quoted + " belongs to another user (uid " + std::to_string(info.st_uid) + ")";
  } else if ((info.st_mode & 077) != 0 && fchmod(fd, 0700) != 0) {
    problem = quoted + " may be entered by other users and cannot be made private: " +
              FileProblem(errno).English();
  }
  close(fd);
  return problem;
}

// The lock is ours, so nothing at the socket path is a live socket: one an ended instance left,
// or something else that took the name and would keep the server from listening. Anything but a
// folder with something in it is removed; that one is kept under another name. Empty when the
// path is clear, else what is wrong.
std::string ClearSocketPath(const std::filesystem::path& path) {
  const auto problem = [&path](int error) {
    return FileErrorText("cannot clear the socket path", path, FileProblem(error).English());
  };
  struct stat info = {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : problem(errno);
  if (!S_ISDIR(info.st_mode)) return unlink(path.c_str()) == 0 ? "" : problem(errno);
  if (rmdir(path.c_str()) == 0) return "";
  if (errno != ENOTEMPTY && errno != EEXIST) return problem(errno);
  const std::time_t now = std::time(nullptr);
  std::tm local = {};
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", localtime_r(&now, &local));
  const std::string aside = path.string() + ".aside-" + stamp;
  return rename(path.c_str(), aside.c_str()) == 0 ? "" : problem(errno);
}

}  // namespace

std::size_t MaxSocketPath() {
  return sizeof(sockaddr_un::sun_path) - 1;
}

InstanceFolder PrivateInstanceFolder(std::string_view socketName) {
  std::vector<std::string> problems;
  const auto fits = [&](const std::filesystem::path& folder) {
    return (folder / socketName).string().size() <= MaxSocketPath();
  };
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
    struct stat info = {};
    const std::string quoted = "XDG_RUNTIME_DIR \"" + std::string(runtime) + "\"";
    if (runtime[0] != '/') {
      problems.push_back(quoted + " is not an absolute path");
    } else if (stat(runtime, &info) != 0) {
      problems.push_back(quoted + ": " + FileProblem(errno).English());
    } else if (!S_ISDIR(info.st_mode)) {
      problems.push_back(quoted + " is not a folder");
    } else if (info.st_uid != geteuid()) {
      problems.push_back(quoted + " belongs to another user");
    } else if ((info.st_mode & 077) != 0) {
      problems.push_back(quoted + " may be entered by other users");
    } else if (!fits(runtime)) {
      problems.push_back(quoted + " is too long a path for a socket");
    } else {
      return {runtime, ""};
    }
  }
  std::filesystem::path folder;
  try {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    folder = (cache != nullptr && cache[0] == '/' ? std::filesystem::path(cache)
                                                  : HomeFolder() / ".cache") /
             "glimmerpine";
  } catch (const std::runtime_error& e) {
    problems.emplace_back(e.what());
    return {{}, Joined(problems)};
  }
  const std::string problem = PrivateFolderProblem(folder);
  if (problem.empty()) return {folder, Joined(problems)};
  problems.push_back(problem);
  return {{}, Joined(problems)};
}

std::string DisplayKey(const char* x11Display, const char* waylandDisplay) {
  std::string display;
  if (x11Display != nullptr && x11Display[0] != '\0') {
    display = x11Display;
    // The screen number names no other display.
    const auto colon = display.rfind(':');
    const auto dot = display.find('.', colon == std::string::npos ? 0 : colon);
    if (colon != std::string::npos && dot != std::string::npos) display.resize(dot);
  } else if (waylandDisplay != nullptr && waylandDisplay[0] != '\0') {
    display = std::string("wayland:") + waylandDisplay;
  } else {
    display = "none";
  }
  for (char& c : display) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.';
    if (!plain) c = '_';
  }
  return display;
}

SingleInstance::SingleInstance(std::string displayKey) : key_(std::move(displayKey)) {}

SingleInstance::~SingleInstance() {
  server_.close();
  if (lock_ >= 0) close(lock_);
}

std::filesystem::path SingleInstance::SocketPath() const {
  return folder_ / SocketName();
}

SingleInstance::Outcome SingleInstance::Claim(std::chrono::milliseconds patience) {
  const InstanceFolder place = PrivateInstanceFolder(SocketName());
  if (place.folder.empty()) {
    error_ = "no private folder for the instance lock: " + place.problem;
    return Outcome::Alone;
  }
  folder_ = place.folder;
  const auto lockPath = folder_ / ("glimmerpine-" + key_ + ".lock");
  lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) {
    error_ = FileErrorText("cannot open the instance lock", lockPath, FileProblem(errno).English());
    return Outcome::Alone;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  constexpr auto kNotBusy = std::chrono::steady_clock::time_point::max();
  auto busyUntil = kNotBusy;
  for (;;) {
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return Outcome::First;
    // No socket can be made there, so the running one cannot be asked.
    if (!SocketFits()) {
      error_ = SocketTooLong();
      return Outcome::NoAnswer;
    }
    // The holder may still be starting (no socket yet) or ending (no socket any more): try again
    // until it answers or lets go of the lock. One that takes the request but does not answer,
    // or takes no connections, is not waited for past the answer time.
    const auto now = std::chrono::steady_clock::now();
    const Reply reply = Ask(SocketPath(), std::min(deadline, now + kAnswerTime));
    if (reply.reach == Reach::Answered) {
      close(lock_);
      lock_ = -1;
      return Outcome::HandedOver;
    }
    if (reply.reach == Reach::Silent) {
      if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return Outcome::First;  // it ended meanwhile
      error_ = "the running ornament (process " + std::to_string(reply.holder) +
               ") did not answer within " + std::to_string(kAnswerTime.count()) + " seconds";
      return Outcome::NoAnswer;
    }
    if (reply.reach != Reach::Busy) {
      busyUntil = kNotBusy;
    } else if (busyUntil == kNotBusy) {
      busyUntil = now + kAnswerTime;
    } else if (now >= busyUntil) {
      error_ = "the running ornament took no connection within " +
               std::to_string(kAnswerTime.count()) + " seconds";
      return Outcome::NoAnswer;
    }
    if (now >= deadline) {
      error_ = "the running ornament did not answer";
      return Outcome::NoAnswer;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool SingleInstance::Listen(std::function<void()> onShow) {
  onShow_ = std::move(onShow);
  if (!SocketFits()) {
    error_ = SocketTooLong();
    return false;
  }
  if (std::string problem = ClearSocketPath(SocketPath()); !problem.empty()) {
    error_ = std::move(problem);
    return false;
  }
  const QString path = QString::fromStdString(SocketPath().string());
  if (!server_.listen(path)) {
    error_ = path.toStdString() + ": " + server_.errorString().toStdString();
    return false;
  }
  QObject::connect(&server_, &QLocalServer::newConnection, [this] {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
      if (!PeerIsThisUser(static_cast<int>(peer->socketDescriptor()))) {
        peer->abort();
        peer->deleteLater();
        continue;
      }
      Serve(peer);
    }
  });
  return true;
}

void SingleInstance::Serve(QLocalSocket* peer) {
  // The newest peer is served and the oldest beyond the limit gives way, so peers that only
  // hold a connection can neither use up the descriptors nor keep a later start out.
  peers_.push_back(peer);
  if (peers_.size() > kMaxPeers) Drop(peers_.front());
  QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
  QObject::connect(peer, &QObject::destroyed, &server_, [this, peer] { peers_.removeOne(peer); });
  QTimer::singleShot(kAnswerTime, peer, [this, peer] { Drop(peer); });
  QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] { Answer(peer); });
  Answer(peer);
}

void SingleInstance::Drop(QLocalSocket* peer) {
  peers_.removeOne(peer);
  peer->abort();
  peer->deleteLater();
}

std::string SingleInstance::SocketName() const {
  return "glimmerpine-" + key_ + ".socket";
}

bool SingleInstance::SocketFits() const {
  return SocketPath().string().size() <= MaxSocketPath();
}

std::string SingleInstance::SocketTooLong() const {
  return "the socket path \"" + SocketPath().string() + "\" is too long (" +
         std::to_string(SocketPath().string().size()) + " bytes, at most " +
         std::to_string(MaxSocketPath()) + "), so a running ornament cannot be reached";
}

void SingleInstance::Answer(QLocalSocket* peer) {
  if (!peer->canReadLine()) {
    if (peer->bytesAvailable() > static_cast<qint64>(kShowRequest.size())) Drop(peer);
    return;
  }
  const QByteArray request = peer->readLine(kShowRequest.size() + 1);
  if (request.toStdString() != kShowRequest) {
    Drop(peer);
    return;
  }
  // Answered first: showing may open a box that waits for the user, and the caller only needs
  // to know that the request arrived.
  peer->write(kShowAnswer.data(), static_cast<qint64>(kShowAnswer.size()));
  peer->flush();
  peer->disconnectFromServer();
  if (onShow_) onShow_();
}

}  // namespace platform
