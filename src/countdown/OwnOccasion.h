#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/DateTime.h"

namespace countdown {

inline constexpr int kMaxOwnOccasions = 20;
inline constexpr int kMaxOwnNameLength = 40;  // characters

// A date and time of day the user counts to: every year on its month and day, or once.
struct OwnOccasion {
  std::string Name;  // UTF-8
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0;
  bool Yearly = true;
  bool operator==(const OwnOccasion&) const = default;
};

// Its moment in that year; a 29 February falls on the 28th in a year that has none.
platform::TDateTime OwnMomentIn(const OwnOccasion& occasion, int year);

// The moment to count to: a yearly occasion's next one, this year's unless now is already later
// (as the four occasions roll over); a one-time occasion's own, also once it has passed.
platform::TDateTime OwnDueDate(const OwnOccasion& occasion, platform::TDateTime now);

// "2027-03-14", with " 18:30" after it unless the moment is midnight: the date an own occasion's
// caption and tip show for its due moment.
std::string OwnDateText(platform::TDateTime due);

// The occasion's values as the settings file holds them: "YYYY-MM-DD", "HH:MM", "True"/"False".
struct StoredOwnOccasion {
  std::string Name, Date, Time, Yearly;
  bool operator==(const StoredOwnOccasion&) const = default;
};
StoredOwnOccasion StoreOwnOccasion(const OwnOccasion& occasion);

// The occasion from stored values, or in Fault why they make none.
struct ReadOwnOccasion {
  std::optional<OwnOccasion> Occasion;
  std::string Fault;
};
ReadOwnOccasion ParseOwnOccasion(const StoredOwnOccasion& stored);

// The characters of a UTF-8 name.
int NameLength(std::string_view name);

}  // namespace countdown
