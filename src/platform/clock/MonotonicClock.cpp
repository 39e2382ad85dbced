/*
 * Reads std::chrono::steady_clock behind the MonotonicClock interface, with one shared instance
 * for callers.
 */
#include "platform/clock/MonotonicClock.h"

namespace platform {

std::chrono::nanoseconds SteadyClock::Now() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

const SteadyClock& SteadyClock::Instance() {
  static const SteadyClock clock;
  return clock;
}

}  // namespace platform
