/*
 * Works out the moment of a user-defined occasion, writes it as a caption and converts the
 * occasion to stored strings and back. Parsing checks name, date, time and yearly mark in that
 * order and stops at the first bad one, returning the reason in place of an occasion. Storing and
 * parsing share the same date, time and True/False shapes, so a change to one needs the same
 * change in the other.
 */
#include "countdown/OwnOccasion.h"

#include <cstdio>
#include <stdexcept>

namespace countdown {
namespace {

// Century years count only when divisible by 400: 2000 is a leap year, 2100 is not.
bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Exactly `digits` decimal digits.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
  // The exact length also bounds the value, so the callers' two or four digits cannot overflow.
  // Signs and blanks are refused like any other non-digit.
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result does not depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // A non-blank character is known to exist here, so the second search succeeds. The result is a
  // view into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

}  // namespace

int NameLength(std::string_view name) {
  int characters = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
  // once.
  for (const char c : name) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

platform::TDateTime OwnMomentIn(const OwnOccasion& occasion, int year) {
  // A yearly 29 February falls on the 28th in common years: 2027 gives 28 February, 2028 the 29th
  // again.
  const int day =
      occasion.Month == 2 && occasion.Day == 29 && !IsLeapYear(year) ? 28 : occasion.Day;
  return platform::EncodeDateTime(
      {year, occasion.Month, day, occasion.Hour, occasion.Minute, 0, 0});
}

platform::TDateTime OwnDueDate(const OwnOccasion& occasion, platform::TDateTime now) {
  if (!occasion.Yearly) return OwnMomentIn(occasion, occasion.Year);
  const int year = platform::DecodeDateTime(now).Year;
  const platform::TDateTime thisYear = OwnMomentIn(occasion, year);
  // The time of day counts: an occasion at 18:00 stays this year's until 18:00 exactly and moves
  // to next year after that. Next year's moment is worked out afresh, so the leap day is settled
  // for that year.
  return now > thisYear ? OwnMomentIn(occasion, year + 1) : thisYear;
}

std::string OwnDateText(platform::TDateTime due) {
  const platform::DateParts at = platform::DecodeDateTime(due);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", at.Year, at.Month, at.Day);
  std::string caption = text;
  // Midnight is left out of the caption: "2026-12-24", but "2026-12-24 18:30".
  if (at.Hour != 0 || at.Minute != 0) {
    std::snprintf(text, sizeof text, " %02d:%02d", at.Hour, at.Minute);
    caption += text;
  }
  return caption;
}

StoredOwnOccasion StoreOwnOccasion(const OwnOccasion& occasion) {
  char date[40], time[20];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", occasion.Year, occasion.Month, occasion.Day);
  std::snprintf(time, sizeof time, "%02d:%02d", occasion.Hour, occasion.Minute);
  return {occasion.Name, date, time, occasion.Yearly ? "True" : "False"};
}

ReadOwnOccasion ParseOwnOccasion(const StoredOwnOccasion& stored) {
  OwnOccasion occasion;
  occasion.Name = std::string(Trimmed(stored.Name));
  if (occasion.Name.empty()) return {std::nullopt, "it has no name"};
  if (NameLength(occasion.Name) > kMaxOwnNameLength) {
    return {std::nullopt,
            "its name is longer than " + std::to_string(kMaxOwnNameLength) + " characters"};
  }

  const std::string_view date = Trimmed(stored.Date);
  // Checked first, so that the fixed positions cut out below exist.
  const bool shaped = date.size() == 10 && date[4] == '-' && date[7] == '-';
  // Unreadable parts become 0, which is no valid year, month or day, so they fail the checks
  // below.
  const int year = shaped ? Digits(date.substr(0, 4), 4).value_or(0) : 0;
  const int month = shaped ? Digits(date.substr(5, 2), 2).value_or(0) : 0;
  const int day = shaped ? Digits(date.substr(8, 2), 2).value_or(0) : 0;
  bool validDate = year >= 1;
  try {
    // Called only for its exception, which rejects days the calendar lacks, such as 30 February.
    if (validDate) platform::EncodeDate(year, month, day);
  } catch (const std::invalid_argument&) {
    validDate = false;
  }
  if (!validDate) {
    return {std::nullopt, "its date " + Quoted(stored.Date) + " is no YYYY-MM-DD day"};
  }
  occasion.Year = year;
  occasion.Month = month;
  occasion.Day = day;

  const std::string_view time = Trimmed(stored.Time);
  const bool timeShaped = time.size() == 5 && time[2] == ':';
  // Here 0 is a valid value, so 99 marks an unreadable part and fails the range check. "7:30" is
  // refused for its length, "24:00" for its hour.
  const int hour = timeShaped ? Digits(time.substr(0, 2), 2).value_or(99) : 99;
  const int minute = timeShaped ? Digits(time.substr(3, 2), 2).value_or(99) : 99;
  if (hour > 23 || minute > 59) {
    return {std::nullopt, "its time " + Quoted(stored.Time) + " is no HH:MM time of day"};
  }
  occasion.Hour = hour;
  occasion.Minute = minute;

  const std::string_view yearly = Trimmed(stored.Yearly);
  if (EqualsIgnoringCase(yearly, "True")) {
    occasion.Yearly = true;
  } else if (EqualsIgnoringCase(yearly, "False")) {
    occasion.Yearly = false;
  } else {
    return {std::nullopt,
            "its yearly mark " + Quoted(stored.Yearly) + " is neither True nor False"};
  }
  return {occasion, {}};
}

}  // namespace countdown
