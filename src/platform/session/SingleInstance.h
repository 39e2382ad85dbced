#pragma once
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Where the lock and socket of the instance go: a folder only this user can enter.
struct InstanceFolder {
  std::filesystem::path folder;  // empty when no folder is safe
  std::string problem;           // what is wrong, naming each folder passed over
};

// $XDG_RUNTIME_DIR when it is a directory of the user's own that nobody else may read or enter
// and a socket named socketName fits in it, else <cache home>/glimmerpine: made with mode 0700,
// or set to it when it is the user's own folder with a wider mode. A name in /tmp would be
// free for any local user to take first.
InstanceFolder PrivateInstanceFolder(std::string_view socketName);

// The longest path a local socket can have.
std::size_t MaxSocketPath();

// The part of the instance's file names that tells displays apart (":0" and ":0.0" are one).
std::string DisplayKey(const char* x11Display, const char* waylandDisplay);

// One running program per user and display. The first start takes a lock on a file in the
// private instance folder and keeps it for its whole life; the kernel lets go of it when the
// process ends, however it ends. A later start that finds the lock taken connects to the
// first one's socket beside it and asks it to show itself.
class SingleInstance {
 public:
  explicit SingleInstance(std::string displayKey);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class Outcome {
    First,       // this process runs the ornament
    HandedOver,  // the running one took the request
    NoAnswer,    // the running one holds the lock but did not answer in time, or cannot be reached
    Alone,       // no safe place for the lock: this process runs, unguarded
  };
  // Needs no application object or display, so a second start can leave at once. Waits up to
  // `patience` for a holder that has no socket yet (it is starting), but only 2 s for one that
  // takes the connection and does not answer, or takes none.
  Outcome Claim(std::chrono::milliseconds patience = std::chrono::seconds(30));

  // After Claim gave First and the application object exists: answers later starts, calling
  // onShow for each. False, with the reason in Error(), when the socket cannot be made.
  bool Listen(std::function<void()> onShow);

  const std::string& Error() const { return error_; }
  std::filesystem::path SocketPath() const;

 private:
  std::string SocketName() const;
  bool SocketFits() const;
  std::string SocketTooLong() const;
  void Serve(QLocalSocket* peer);
  void Drop(QLocalSocket* peer);
  void Answer(QLocalSocket* peer);

  std::string key_;
  std::filesystem::path folder_;
  int lock_ = -1;
  QList<QLocalSocket*> peers_;  // being served, oldest first; outlives the server, their parent
  QLocalServer server_;
  std::function<void()> onShow_;
  std::string error_;
};

}  // namespace platform
