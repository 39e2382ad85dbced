#pragma once
#include <QObject>
#include <chrono>
#include <functional>

namespace platform {

// A repeating timer that calls OnTimer every Interval milliseconds while Enabled, also from the
// modal loops that a handler opens (a message box, a menu, a dialog), including one opened by
// its own handler: a tick that comes while an earlier tick's handler still waits in such a loop
// runs in full inside that loop. The ticks keep their period's phase, late ones included.
class Timer : private QObject {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  // A change while enabled starts the period afresh. An interval of 0 never fires.
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  // Enabling an enabled timer changes nothing; disabling it inside a handler stops every tick
  // after that handler, also those an outer handler's loop would have run.
  void SetEnabled(bool enabled);
  // Milliseconds until the next tick; -1 while disabled.
  int RemainingTime() const;

  std::function<void()> OnTimer;

 private:
  void timerEvent(QTimerEvent* event) override;
  void Arm();
  void Disarm();

  int interval_ = 1000;
  bool enabled_ = false;
  int id_ = 0;                                 // Qt's timer, 0 while none runs
  std::chrono::steady_clock::time_point due_;  // of the next tick
};

}  // namespace platform
