/*
 * Turns process signals into ordinary calls through a pipe. The handler writes the signal's number
 * to the write end, the notifier wakes the event loop, and Drain reads the bytes and passes each
 * to the callback.
 */
#include "platform/session/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t gWriteEnd = -1;

extern "C" void WriteSignalNumber(int signal) {
  // The write may change errno under the code that the signal interrupted.
  const int savedErrno = errno;
  const auto number = static_cast<unsigned char>(signal);
  // A full pipe already holds a wake-up; losing this byte loses nothing.
  [[maybe_unused]] const auto written = write(gWriteEnd, &number, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal)
    : onSignal_(std::move(onSignal)) {
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "signal pipe");
  }
  // Set before any handler is installed, so a signal arriving at once finds the pipe.
  gWriteEnd = pipe_[1];
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });

  struct sigaction action = {};
  action.sa_handler = WriteSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) {
    // A signal ignored at start stays ignored: nohup and background jobs ask for that.
    struct sigaction before = {};
    sigaction(signal, nullptr, &before);
    if (before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
    handled_.push_back(signal);
  }
}

TerminationSignals::~TerminationSignals() {
  // Handlers go first, so none can write to a closed descriptor.
  for (int signal : handled_) std::signal(signal, SIG_DFL);
  gWriteEnd = -1;
  notifier_.reset();
  close(pipe_[0]);
  close(pipe_[1]);
}

void TerminationSignals::Drain() {
  unsigned char numbers[16];
  ssize_t count;
  // The read end does not block: once the pipe is empty, read gives -1 and the loop ends.
  while ((count = read(pipe_[0], numbers, sizeof numbers)) > 0) {
    for (ssize_t i = 0; i < count; ++i) onSignal_(numbers[i]);
  }
}

}  // namespace platform
