#pragma once
#include <chrono>

namespace platform {

// Time that only runs forward, from an arbitrary fixed point, untouched when the wall clock is set;
// for counting periods. Tests inject one they move by hand.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::chrono::nanoseconds Now() const = 0;
};

// This machine's monotonic clock (the one Qt's timers run on).
class SteadyClock final : public MonotonicClock {
 public:
  std::chrono::nanoseconds Now() const override;
  static const SteadyClock& Instance();
};

}  // namespace platform
