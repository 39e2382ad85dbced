#include "platform/timers/MinuteTimer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace platform {
namespace {

constexpr int kMinuteMs = 60000;
// Aimed a little past the turn, so that the clock read then is surely in the new minute.
constexpr int kPastTheTurnMs = 20;

}  // namespace

MinuteTimer::MinuteTimer(const Clock& clock) : clock_(clock) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
  clockChanges_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (clockChanges_ < 0) return;  // without it, a change of the clock is noticed a minute later
  clockChangeNotifier_ = std::make_unique<QSocketNotifier>(clockChanges_, QSocketNotifier::Read);
  clockChangeNotifier_->setEnabled(false);
  QObject::connect(clockChangeNotifier_.get(), &QSocketNotifier::activated, [this] {
    std::uint64_t expirations = 0;
    // ECANCELED: the clock was set, or the machine woke up; either way, look again now.
    if (::read(clockChanges_, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
    WatchClockChanges();
    Fire();
  });
}

MinuteTimer::~MinuteTimer() {
  clockChangeNotifier_.reset();
  if (clockChanges_ >= 0) ::close(clockChanges_);
}

void MinuteTimer::Start() {
  WatchClockChanges();
  Aim();
}

void MinuteTimer::Stop() {
  timer_.stop();
  if (clockChangeNotifier_) clockChangeNotifier_->setEnabled(false);
}

void MinuteTimer::Aim() {
  const DateParts now = DecodeDateTime(clock_.Now());
  const int intoMinute = now.Second * 1000 + now.Millisecond;
  timer_.start(kMinuteMs - intoMinute + kPastTheTurnMs);
}

// An absolute wall-clock timer a year ahead, cancelled by the kernel at any discontinuous change
// of the clock (including the jump at resume); it never fires by itself.
void MinuteTimer::WatchClockChanges() {
  if (clockChanges_ < 0) return;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  itimerspec farAhead{};
  farAhead.it_value.tv_sec = now.tv_sec + 365L * 24 * 3600;
  ::timerfd_settime(clockChanges_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farAhead, nullptr);
  clockChangeNotifier_->setEnabled(true);
}

void MinuteTimer::Fire() {
  Aim();
  if (OnTimer) OnTimer();
}

}  // namespace platform
