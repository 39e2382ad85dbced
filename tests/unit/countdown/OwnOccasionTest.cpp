/*
 * Checks the occasions a user defines: when they fall due, how their date is shown, and how they
 * pass to and from the four strings that are stored. Due moments are computed from a given now, so
 * the wall clock plays no part. Storing and parsing are tested as a pair, then parsing alone on
 * text that storing would not write, where each refusal must give its exact reason.
 */
#include "countdown/OwnOccasion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using countdown::OwnOccasion;
using countdown::StoredOwnOccasion;
using platform::EncodeDateTime;
using platform::TDateTime;

TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int ms = 0) {
  return EncodeDateTime({year, month, day, hour, minute, second, ms});
}

// The year is a filler, since a yearly occasion ignores it; 2020 is a leap year, so Yearly(2, 29)
// still holds a real date.
OwnOccasion Yearly(int month, int day, int hour = 0, int minute = 0) {
  return {"Yearly", 2020, month, day, hour, minute, true};
}
OwnOccasion Once(int year, int month, int day, int hour = 0, int minute = 0) {
  return {"Once", year, month, day, hour, minute, false};
}

// A yearly occasion moves on only once its moment has passed, while a one-time one keeps its date
// even when it lies behind now. February 29 falls on the 28th in a common year: at one second past
// midnight on February 28, 2027 that year's turn is over, and the next is February 29, 2028.
TEST(OwnOccasions, DueMoment) {
  struct Case {
    const char* what;
    OwnOccasion occasion;
    TDateTime now;
    TDateTime due;
  };
  const Case cases[] = {
      {"yearly, later this year", Yearly(3, 14), At(2026, 12, 1), At(2027, 3, 14)},
      {"yearly, still to come", Yearly(12, 31), At(2026, 12, 1), At(2026, 12, 31)},
      {"yearly, at its moment", Yearly(12, 1, 18, 30), At(2026, 12, 1, 18, 30),
       At(2026, 12, 1, 18, 30)},
      {"yearly, just past", Yearly(12, 1, 18, 30), At(2026, 12, 1, 18, 30, 0, 1),
       At(2027, 12, 1, 18, 30)},
      {"yearly, earlier that day", Yearly(12, 1, 18, 30), At(2026, 12, 1, 18, 29, 59),
       At(2026, 12, 1, 18, 30)},
      {"the stored year plays no part",
       {"Y", 1990, 5, 5, 0, 0, true},
       At(2026, 1, 1),
       At(2026, 5, 5)},
      {"29 February, next in a year without one", Yearly(2, 29), At(2026, 3, 1), At(2027, 2, 28)},
      {"29 February, this year without one", Yearly(2, 29, 9, 0), At(2027, 1, 10),
       At(2027, 2, 28, 9)},
      {"29 February, past the 28th", Yearly(2, 29), At(2027, 2, 28, 0, 0, 1), At(2028, 2, 29)},
      {"29 February in a leap year", Yearly(2, 29), At(2028, 2, 1), At(2028, 2, 29)},
      {"one-time, to come", Once(2027, 6, 1, 7, 45), At(2026, 12, 1), At(2027, 6, 1, 7, 45)},
      {"one-time, past: it stays", Once(2025, 6, 1, 7, 45), At(2026, 12, 1), At(2025, 6, 1, 7, 45)},
      {"one-time, just past", Once(2026, 12, 1, 12), At(2026, 12, 1, 12, 0, 1),
       At(2026, 12, 1, 12)},
  };
  // The comparison has no tolerance, so a due moment must equal the encoded one to the last bit.
  for (const Case& c : cases) {
    EXPECT_EQ(countdown::OwnDueDate(c.occasion, c.now), c.due) << c.what;
  }
}

// The time 00:01 has a zero hour and must still be shown, so the hour alone cannot decide whether
// the time is left out.
TEST(OwnOccasions, DateTextShowsTheTimeOnlyWhenItIsNotMidnight) {
  EXPECT_EQ(countdown::OwnDateText(At(2027, 3, 4)), "2027-03-04");
  EXPECT_EQ(countdown::OwnDateText(At(2027, 3, 4, 18, 5)), "2027-03-04 18:05");
  EXPECT_EQ(countdown::OwnDateText(At(2027, 3, 4, 0, 1)), "2027-03-04 00:01");
}

// The cases sit at the edges of the format: a leap day, the last minute of a day, the last day a
// four-digit year can hold, and a name with characters outside ASCII.
TEST(OwnOccasions, StoredValuesReadBack) {
  const OwnOccasion cases[] = {
      {"Birthday", 1992, 2, 29, 0, 0, true},
      {"Flight & hotel", 2027, 1, 2, 23, 59, false},
      {"Ёлка 🎄", 9999, 12, 31, 7, 5, true},
  };
  for (const OwnOccasion& occasion : cases) {
    const StoredOwnOccasion stored = countdown::StoreOwnOccasion(occasion);
    const countdown::ReadOwnOccasion read = countdown::ParseOwnOccasion(stored);
    // Stops before the dereference below when nothing was read, and prints the reason.
    ASSERT_TRUE(read.Occasion) << read.Fault;
    EXPECT_EQ(*read.Occasion, occasion);
  }
  // A round trip would also pass if both sides shared a wrong format, so the stored form itself is
  // fixed here: zero-padded numbers and a capitalised mark.
  EXPECT_EQ(countdown::StoreOwnOccasion({"Trip", 2027, 1, 2, 3, 4, false}),
            (StoredOwnOccasion{"Trip", "2027-01-02", "03:04", "False"}));
}

// Spaces around a value and the case of the yearly mark are forgiven, but missing leading zeros
// are not. "+1:05" has the five characters of HH:MM and its colon in the right place, so only a
// check for digits refuses it.
TEST(OwnOccasions, ReadingStoredValues) {
  struct Case {
    StoredOwnOccasion stored;
    std::string fault;  // empty: read
  };
  const std::string forty(40, 'x');
  std::string fortyCyrillic;  // 80 bytes
  // Each letter takes two bytes in UTF-8, so this name passes only if the limit of 40 counts
  // characters and not bytes.
  for (int i = 0; i < 40; ++i) fortyCyrillic += "ё";
  const Case cases[] = {
      {{"Trip", "2027-01-02", "03:04", "false"}, ""},
      {{" Trip ", " 2027-01-02 ", " 03:04 ", " TRUE "}, ""},
      {{forty, "2027-01-02", "00:00", "True"}, ""},
      {{fortyCyrillic, "2027-01-02", "00:00", "True"}, ""},
      {{"", "2027-01-02", "00:00", "True"}, "it has no name"},
      {{"   ", "2027-01-02", "00:00", "True"}, "it has no name"},
      {{forty + "y", "2027-01-02", "00:00", "True"}, "its name is longer than 40 characters"},
      {{"A", "2027-02-29", "00:00", "True"}, "its date \"2027-02-29\" is no YYYY-MM-DD day"},
      {{"A", "2026-13-01", "00:00", "True"}, "its date \"2026-13-01\" is no YYYY-MM-DD day"},
      {{"A", "2026-04-31", "00:00", "True"}, "its date \"2026-04-31\" is no YYYY-MM-DD day"},
      {{"A", "0000-01-01", "00:00", "True"}, "its date \"0000-01-01\" is no YYYY-MM-DD day"},
      {{"A", "2026-1-1", "00:00", "True"}, "its date \"2026-1-1\" is no YYYY-MM-DD day"},
      {{"A", "2026/01/01", "00:00", "True"}, "its date \"2026/01/01\" is no YYYY-MM-DD day"},
      {{"A", "", "00:00", "True"}, "its date \"\" is no YYYY-MM-DD day"},
      {{"A", "2026-01-01", "24:00", "True"}, "its time \"24:00\" is no HH:MM time of day"},
      {{"A", "2026-01-01", "12:60", "True"}, "its time \"12:60\" is no HH:MM time of day"},
      {{"A", "2026-01-01", "1:05", "True"}, "its time \"1:05\" is no HH:MM time of day"},
      {{"A", "2026-01-01", "+1:05", "True"}, "its time \"+1:05\" is no HH:MM time of day"},
      {{"A", "2026-01-01", "00:00", "yes"}, "its yearly mark \"yes\" is neither True nor False"},
      {{"A", "2026-01-01", "00:00", ""}, "its yearly mark \"\" is neither True nor False"},
  };
  for (const Case& c : cases) {
    const countdown::ReadOwnOccasion read = countdown::ParseOwnOccasion(c.stored);
    // A result holds either an occasion or a fault: an empty fault must go with a value, and any
    // other fault with none.
    EXPECT_EQ(read.Fault, c.fault) << c.stored.Name << " " << c.stored.Date;
    EXPECT_EQ(read.Occasion.has_value(), c.fault.empty()) << c.stored.Date;
  }
}

}  // namespace
