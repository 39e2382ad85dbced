#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/clock/DateTime.h"

namespace countdown {

// One item of the "Due Date" submenu: its code and its day.
struct Occasion {
  int Tag;
  int Month;
  int Day;
};

// In menu order.
inline constexpr std::array<Occasion, 4> Occasions{{
    {3, 12, 24},
    {0, 12, 25},
    {1, 1, 1},
    {2, 1, 7},
}};

// The occasion with that tag, or nullptr.
const Occasion* FindOccasion(int tag);

// Year of the next occurrence of date's month and day: this year's, unless now is already later
// than its midnight (exactly midnight still counts as this year's).
std::string OccurrenceYearText(platform::TDateTime date, platform::TDateTime now);

// The year of the occasion's next occurrence, as its menu caption carries it.
std::string OccasionYearText(const Occasion& occasion, platform::TDateTime now);

// Local midnight of the next occurrence of the occasion with that tag; nullopt for unknown tags.
std::optional<platform::TDateTime> DueDateForTag(int tag, platform::TDateTime now);

// The time between now and dueDate, in either direction: whole days, then the hours, minutes and
// whole seconds of the rest (its milliseconds rounded).
struct TimeLeft {
  double Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
};
TimeLeft TimeLeftUntil(platform::TDateTime dueDate, platform::TDateTime now);

// "D days, hh:mm:ss": whole days and the time of day between now and dueDate, in either direction.
std::string CountdownText(platform::TDateTime dueDate, platform::TDateTime now);

}  // namespace countdown
