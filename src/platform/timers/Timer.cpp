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
  if (enabled_ && interval_ > 0) id_ = startTimer(interval_);
}

void Timer::Disarm() {
  if (id_ != 0) killTimer(id_);
  id_ = 0;
}

// Qt holds a timer's events back while its handler runs, even from a modal loop that handler
// opens. Armed afresh before the handler, the timer is a new one that such a loop can run.
void Timer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != id_) return;
  Disarm();
  Arm();
  if (OnTimer) OnTimer();
}

}  // namespace platform
