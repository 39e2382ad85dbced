/*
 * Converts between calendar fields and a fractional day count, and reads the local wall clock in
 * that form. Dates pass through a whole day number counted from 1970, which a constant shifts to
 * the 1899 epoch. Encoding rejects an impossible date but takes the time fields unchecked;
 * decoding rounds to the nearest millisecond.
 */
#include "platform/clock/DateTime.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace platform {
namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so that a leap day falls at the year's end; January and February
  // count to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The 153 term gives the days before a month counted from March: April is 1, and (153 + 2) / 5 =
  // 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing, or the last day of a leap year would spill into the
  // next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

constexpr std::int64_t kDaysFrom1899To1970 = 25569;

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
  // The month is tested first because DaysInMonth indexes its table with it.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    throw std::invalid_argument("Invalid date");
  }
  return static_cast<TDateTime>(
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
      kDaysFrom1899To1970);
}

TDateTime EncodeDateTime(const DateParts& p) {
  const double ms = ((p.Hour * 60.0 + p.Minute) * 60.0 + p.Second) * 1000.0 + p.Millisecond;
  return EncodeDate(p.Year, p.Month, p.Day) + ms / 86400000.0;
}

DateParts DecodeDateTime(TDateTime value) {
  // Floor keeps the time of day positive before the epoch: -0.25 becomes day -1 at 18:00.
  const double days = std::floor(value);
  auto ms = static_cast<std::int64_t>(std::llround((value - days) * 86400000.0));
  auto whole = static_cast<std::int64_t>(days);
  // A value just short of midnight can round up to 86400000 ms, which must become 00:00 of the
  // next day, not hour 24.
  if (ms >= 86400000) {
    ms -= 86400000;
    ++whole;
  }
  DateParts p{};
  CivilFromDays(whole - kDaysFrom1899To1970, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(ms / 3600000);
  p.Minute = static_cast<int>(ms / 60000 % 60);
  p.Second = static_cast<int>(ms / 1000 % 60);
  p.Millisecond = static_cast<int>(ms % 1000);
  return p;
}

TDateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000)});
}

}  // namespace platform
