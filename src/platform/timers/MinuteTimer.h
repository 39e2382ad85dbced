#pragma once
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/clock/DateTime.h"

namespace platform {

// Calls OnTimer just after each turn of the minute of a wall clock: one single-shot timer, aimed
// anew from the wall clock every time. Timers run on the monotonic clock, which stands still while
// the machine sleeps and takes no notice when the wall clock is set; after either, OnTimer is
// called at once, so the caller reads the minute as it is now rather than up to a minute late.
class MinuteTimer {
 public:
  explicit MinuteTimer(const Clock& clock);
  ~MinuteTimer();
  MinuteTimer(const MinuteTimer&) = delete;
  MinuteTimer& operator=(const MinuteTimer&) = delete;

  void Start();
  void Stop();
  bool IsActive() const { return timer_.isActive(); }
  // Milliseconds until the timer fires; -1 when stopped.
  int RemainingTime() const { return timer_.remainingTime(); }

  std::function<void()> OnTimer;

 private:
  void Aim();
  void WatchClockChanges();
  void Fire();

  const Clock& clock_;
  QTimer timer_;
  int clockChanges_ = -1;  // a timerfd cancelled when the wall clock is set or the machine resumes
  std::unique_ptr<QSocketNotifier> clockChangeNotifier_;
};

}  // namespace platform
