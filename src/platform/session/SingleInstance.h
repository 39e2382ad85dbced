#pragma once
#include <QLocalServer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// A folder only this user can enter: $XDG_RUNTIME_DIR when it is a directory of the user's own
// that nobody else may read or enter, else /tmp/glimmerpine-UID, made so and checked the same
// way. Nothing when neither is safe.
std::optional<std::filesystem::path> PrivateRuntimeFolder();

// The part of the instance's file names that tells displays apart (":0" and ":0.0" are one).
std::string DisplayKey(const char* x11Display, const char* waylandDisplay);

// One running program per user and display. The first start takes a lock on a file in the
// private runtime folder and keeps it for its whole life; the kernel lets go of it when the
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
    NoAnswer,    // the running one holds the lock but did not answer in time
    Alone,       // no safe place for the lock: this process runs, unguarded
  };
  // Needs no application object or display, so a second start can leave at once.
  Outcome Claim(std::chrono::milliseconds patience = std::chrono::seconds(30));

  // After Claim gave First and the application object exists: answers later starts, calling
  // onShow for each. False, with the reason in Error(), when the socket cannot be made.
  bool Listen(std::function<void()> onShow);

  const std::string& Error() const { return error_; }
  std::filesystem::path SocketPath() const;

 private:
  bool AskRunningInstance(std::chrono::steady_clock::time_point deadline);
  void Answer(class QLocalSocket* peer);

  std::string key_;
  std::optional<std::filesystem::path> folder_;
  int lock_ = -1;
  QLocalServer server_;
  std::function<void()> onShow_;
  std::string error_;
};

}  // namespace platform
