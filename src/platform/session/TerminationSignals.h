#pragma once
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// SIGTERM, SIGINT and SIGHUP (unless ignored when the program started) become a call on the event
// loop. The signal handler only writes the signal's number into a pipe that the loop watches, so
// nothing that is unsafe in a signal handler (saving, allocating, Qt) ever runs inside it. One at a
// time; the destructor puts the default actions back.
class TerminationSignals {
 public:
  explicit TerminationSignals(std::function<void(int signal)> onSignal);
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  void Drain();

  std::function<void(int)> onSignal_;
  std::vector<int> handled_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
