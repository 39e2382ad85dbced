#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/clock/DateTime.h"

namespace countdown {

// One item of the "Due Date" submenu: its code, the caption before the year, and its day.
struct Occasion {
  int Tag;
  const char* CaptionPrefix;
  int Month;
  int Day;
};

// In menu order.
inline constexpr std::array<Occasion, 4> Occasions{{
    {3, "Christmas - December 24 ", 12, 24},
    {0, "Christmas - December 25 ", 12, 25},
    {1, "New Year - January 1 ", 1, 1},
    {2, "Julian Christmas - January 7 ", 1, 7},
}};

// The occasion with that tag, or nullptr.
const Occasion* FindOccasion(int tag);

// Year of the next occurrence of date's month and day: this year's, unless now is already later
// than its midnight (exactly midnight still counts as this year's).
std::string OccurrenceYearText(platform::TDateTime date, platform::TDateTime now);

// The menu caption, e.g. "Christmas - December 25 2008".
std::string OccasionCaption(const Occasion& occasion, platform::TDateTime now);

// Local midnight of the next occurrence of the occasion with that tag; nullopt for unknown tags.
std::optional<platform::TDateTime> DueDateForTag(int tag, platform::TDateTime now);

// "D days, hh:mm:ss": whole days and the time of day between now and dueDate, in either direction.
std::string CountdownText(platform::TDateTime dueDate, platform::TDateTime now);

// The tooltip line for an occasion's caption.
inline std::string TooltipText(const std::string& caption) {
  return "Till " + caption;
}

}  // namespace countdown
