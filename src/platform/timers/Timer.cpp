#include "platform/timers/Timer.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

namespace platform {

void Timer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Disarm();
  Arm();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    Arm();
  } else {
    Disarm();
  }
}

int Timer::RemainingTime() const {
  if (id_ == 0) return -1;
  return QAbstractEventDispatcher::instance()->remainingTime(id_);
}

void Timer::Arm() {
  if (!enabled_ || interval_ <= 0) return;
  due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
  id_ = startTimer(interval_);
}

void Timer::Disarm() {
  if (id_ != 0) killTimer(id_);
  id_ = 0;
}

// Qt holds a timer's events back while its handler runs, even from a modal loop that handler
// opens. Armed afresh before the handler, the timer is a new one that such a loop can run. It is
// aimed at the next tick of the period, so that late ticks do not add up; after a tick that came
// more than a period late the period starts afresh, as a periodic timer's does.
void Timer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != id_) return;
  Disarm();
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::milliseconds interval(interval_);
  due_ += interval;
  if (due_ <= now) due_ = now + interval;
  id_ = startTimer(std::chrono::ceil<std::chrono::milliseconds>(due_ - now));
  if (OnTimer) OnTimer();
}

}  // namespace platform
