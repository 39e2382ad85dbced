#pragma once
#include <cstdint>

namespace platform {

// Days since 30 December 1899; the fraction is the time of day. Local time throughout.
using TDateTime = double;

struct DateParts {
  int Year, Month, Day, Hour, Minute, Second, Millisecond;
};

TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeDateTime(const DateParts& parts);
DateParts DecodeDateTime(TDateTime value);

// Where "now" comes from; tests inject a fixed or stepping clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TDateTime Now() const = 0;
};

// The local wall-clock time of this machine.
class SystemClock final : public Clock {
 public:
  TDateTime Now() const override;
};

}  // namespace platform
