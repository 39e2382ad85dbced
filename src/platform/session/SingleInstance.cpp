#include "platform/session/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/storage/FileErrors.h"

namespace platform {
namespace {

constexpr std::string_view kShowRequest = "show\n";
constexpr std::string_view kShowAnswer = "ok\n";

bool OwnedPrivateFolder(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

bool PeerIsThisUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// A connected socket to the running instance, or -1.
int Connect(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  if (text.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      !PeerIsThisUser(fd)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads the answer until it is complete, the peer hangs up or the deadline passes.
bool ReadAnswer(int fd, std::chrono::steady_clock::time_point deadline) {
  std::string answer;
  while (answer.size() < kShowAnswer.size()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{fd, POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[8];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) return false;
    answer.append(buffer, static_cast<std::size_t>(count));
  }
  return answer == kShowAnswer;
}

}  // namespace

std::optional<std::filesystem::path> PrivateRuntimeFolder() {
  struct stat info {};
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && stat(runtime, &info) == 0 &&
      OwnedPrivateFolder(info)) {
    return std::filesystem::path(runtime);
  }
  // Anyone can make names in /tmp: the folder must be a real directory of ours, not a link.
  const std::filesystem::path fallback = "/tmp/glimmerpine-" + std::to_string(geteuid());
  if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  if (lstat(fallback.c_str(), &info) != 0 || !OwnedPrivateFolder(info)) return std::nullopt;
  return fallback;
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
  return folder_.value_or("") / ("glimmerpine-" + key_ + ".socket");
}

SingleInstance::Outcome SingleInstance::Claim(std::chrono::milliseconds patience) {
  folder_ = PrivateRuntimeFolder();
  if (!folder_) {
    error_ = "no private runtime folder for the instance lock";
    return Outcome::Alone;
  }
  const auto lockPath = *folder_ / ("glimmerpine-" + key_ + ".lock");
  lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0) {
    error_ = FileErrorText("cannot open the instance lock", lockPath, FileProblem(errno));
    return Outcome::Alone;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return Outcome::First;
    // The holder may still be starting (no socket yet) or ending (no answer): try again until
    // it answers or lets go of the lock.
    if (AskRunningInstance(deadline)) {
      close(lock_);
      lock_ = -1;
      return Outcome::HandedOver;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error_ = "the running ornament did not answer";
      return Outcome::NoAnswer;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool SingleInstance::AskRunningInstance(std::chrono::steady_clock::time_point deadline) {
  const int fd = Connect(SocketPath());
  if (fd < 0) return false;
  const bool sent = send(fd, kShowRequest.data(), kShowRequest.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(kShowRequest.size());
  const bool answered = sent && ReadAnswer(fd, deadline);
  close(fd);
  return answered;
}

bool SingleInstance::Listen(std::function<void()> onShow) {
  onShow_ = std::move(onShow);
  const QString path = QString::fromStdString(SocketPath().string());
  // The lock is ours, so a socket there was left by an instance that has ended.
  QLocalServer::removeServer(path);
  if (!server_.listen(path)) {
    error_ = path.toStdString() + ": " + server_.errorString().toStdString();
    return false;
  }
  QObject::connect(&server_, &QLocalServer::newConnection, [this] {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      if (!PeerIsThisUser(static_cast<int>(peer->socketDescriptor()))) {
        peer->abort();
        peer->deleteLater();
        continue;
      }
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] { Answer(peer); });
      Answer(peer);
    }
  });
  return true;
}

void SingleInstance::Answer(QLocalSocket* peer) {
  if (!peer->canReadLine()) {
    if (peer->bytesAvailable() > static_cast<qint64>(kShowRequest.size())) peer->abort();
    return;
  }
  const QByteArray request = peer->readLine(kShowRequest.size() + 1);
  if (request.toStdString() != kShowRequest) {
    peer->abort();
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
