/*
 * Works out when an occasion next falls and how long it is until a date, and puts both into text.
 * The caller passes the present moment in, so nothing here reads a clock or keeps state. Due dates
 * and caption years go through the same next-occurrence rule and therefore agree.
 */
#include "countdown/Countdown.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace countdown {
namespace {

constexpr double kMsPerDay = 86400000.0;

// The day itself is already past once its midnight is over: at 00:00:01 on 25 December 2026 the
// result is 25 December 2027.
platform::TDateTime NextOccurrence(int month, int day, platform::TDateTime now) {
  const int year = platform::DecodeDateTime(now).Year;
  const platform::TDateTime thisYear = platform::EncodeDate(year, month, day);
  return now > thisYear ? platform::EncodeDate(year + 1, month, day) : thisYear;
}

// Nearest integer, ties to the even one, independent of the floating-point environment.
double RoundHalfEven(double x) {
  const double floor = std::floor(x);
  const double diff = x - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor;
  // Exactly half: 2.5 gives 2 and 3.5 gives 4.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

const Occasion* FindOccasion(int tag) {
  for (const Occasion& occasion : Occasions) {
    if (occasion.Tag == tag) return &occasion;
  }
  return nullptr;
}

std::string OccurrenceYearText(platform::TDateTime date, platform::TDateTime now) {
  const platform::DateParts parts = platform::DecodeDateTime(date);
  return std::to_string(platform::DecodeDateTime(NextOccurrence(parts.Month, parts.Day, now)).Year);
}

std::string OccasionYearText(const Occasion& occasion, platform::TDateTime now) {
  const int year = platform::DecodeDateTime(now).Year;
  // The year only serves to make a full date; the callee uses its month and day alone.
  return OccurrenceYearText(platform::EncodeDate(year, occasion.Month, occasion.Day), now);
}

std::optional<platform::TDateTime> DueDateForTag(int tag, platform::TDateTime now) {
  const Occasion* occasion = FindOccasion(tag);
  if (occasion == nullptr) return std::nullopt;
  return NextOccurrence(occasion->Month, occasion->Day, now);
}

TimeLeft TimeLeftUntil(platform::TDateTime dueDate, platform::TDateTime now) {
  // Kept in doubles throughout so that no date, however far off, overflows an integer.
  const double days = std::trunc(std::fabs(dueDate - now));
  // With 10.25 days to go, days is 10 and the rest 0.25, or 06:00:00. When the date is 1.25 days
  // past, the rest is -2.25; dropping its whole part and its sign leaves 0.25 again.
  const double rest = dueDate - (now + days);
  const double t = rest - std::trunc(rest);
  // An infinite or NaN value must not reach the integer cast, where it would be undefined.
  const double rounded = std::isfinite(t) ? std::fabs(RoundHalfEven(t * kMsPerDay)) : 0.0;
  // A fraction that rounds up to a full day wraps to 0, which keeps the hours within 0 to 23.
  const auto ms = static_cast<std::int64_t>(rounded) % 86400000;
  return {std::isfinite(days) ? days : 0.0, static_cast<int>(ms / 3600000),
          static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60)};
}

std::string CountdownText(platform::TDateTime dueDate, platform::TDateTime now) {
  const TimeLeft left = TimeLeftUntil(dueDate, now);
  char time[40];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", left.Hours, left.Minutes, left.Seconds);
  char count[400];  // room for the digits of any double
  std::snprintf(count, sizeof count, "%.0f", left.Days);
  return std::string(count) + " days, " + time;
}

}  // namespace countdown
