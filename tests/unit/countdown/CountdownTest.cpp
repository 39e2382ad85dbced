/*
 * Checks the countdown arithmetic, and the date encoding under it, against moments passed in as
 * arguments, so that no result depends on the wall clock. The tables pair such moments with the
 * expected years, due dates or texts, and a loop runs each table. The leap-year test joins two
 * steps, feeding the due date found for a tag into the text.
 */
#include "countdown/Countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DateParts;
using platform::EncodeDate;
using platform::EncodeDateTime;
using platform::TDateTime;

TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int ms = 0) {
  return EncodeDateTime({year, month, day, hour, minute, second, ms});
}

// An occasion that has passed shows next year. On January 3, 2009, January 1 is gone and shows
// 2010, while January 7 is still ahead and shows 2009.
TEST(Occasions, CaptionsCarryTheYearOfTheNextOccurrence) {
  struct Case {
    TDateTime now;
    std::vector<std::string> years;  // menu order: December 24, December 25, January 1, January 7
  };
  const Case cases[] = {
      {At(2008, 12, 1, 12), {"2008", "2008", "2009", "2009"}},
      {At(2009, 1, 3), {"2009", "2009", "2010", "2009"}},
      // Midnight itself still belongs to this year's occurrence.
      {At(2008, 12, 25), {"2009", "2008", "2009", "2009"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> years;
    for (const countdown::Occasion& occasion : countdown::Occasions) {
      years.push_back(countdown::OccasionYearText(occasion, c.now));
    }
    EXPECT_EQ(years, c.years);
  }
}

// Only the month and day of the first argument count: January 1, 2030 seen from January 3, 2009
// next falls in 2010.
TEST(Occasions, OccurrenceYearIgnoresTheYearOfTheGivenDate) {
  EXPECT_EQ(countdown::OccurrenceYearText(EncodeDate(1999, 1, 7), At(2009, 1, 3)), "2009");
  EXPECT_EQ(countdown::OccurrenceYearText(EncodeDate(2030, 1, 1), At(2009, 1, 3)), "2010");
}

// The tags do not follow the menu order: 0 is December 25, 1 is January 1, 2 is January 7 and 3 is
// December 24. One millisecond past midnight already moves the due date on by a year.
TEST(Occasions, DueDateIsMidnightOfTheNextOccurrence) {
  struct Case {
    int tag;
    TDateTime now;
    TDateTime due;
  };
  const Case cases[] = {
      {0, At(2008, 12, 1, 12), EncodeDate(2008, 12, 25)},
      {0, At(2008, 12, 25, 0, 0, 1), EncodeDate(2009, 12, 25)},
      {3, At(2008, 12, 25, 0, 0, 1), EncodeDate(2009, 12, 24)},
      {0, At(2008, 12, 25), EncodeDate(2008, 12, 25)},
      {0, At(2008, 12, 25, 0, 0, 0, 1), EncodeDate(2009, 12, 25)},
      {1, At(2009, 1, 3), EncodeDate(2010, 1, 1)},
      {2, At(2009, 1, 3), EncodeDate(2009, 1, 7)},
      {1, At(2008, 12, 31, 23, 59), EncodeDate(2009, 1, 1)},
      {1, At(2008, 1, 1, 0, 0, 1), EncodeDate(2009, 1, 1)},
  };
  for (const Case& c : cases) {
    const auto due = countdown::DueDateForTag(c.tag, c.now);
    ASSERT_TRUE(due.has_value()) << "tag " << c.tag;
    EXPECT_EQ(*due, c.due) << "tag " << c.tag << " now " << c.now;
  }
  EXPECT_FALSE(countdown::DueDateForTag(4, At(2008, 12, 1)).has_value());
  EXPECT_FALSE(countdown::DueDateForTag(-1, At(2008, 12, 1)).has_value());
}

TEST(Occasions, LeapYearLiesBetweenNewYears) {
  // 2008 has 366 days, so one second into it the next New Year is 366 days less a second away.
  const TDateTime now = At(2008, 1, 1, 0, 0, 1);
  const TDateTime due = *countdown::DueDateForTag(1, now);
  EXPECT_EQ(countdown::CountdownText(due, now), "365 days, 23:59:59");
}

// The text carries no sign: 02:00 on December 26 gives "1 days, 02:00:00", in the same form as
// time still to go.
TEST(CountdownText, DaysAndTimeInEitherDirection) {
  const TDateTime due = EncodeDate(2008, 12, 25);
  struct Case {
    TDateTime now;
    const char* text;
  };
  const Case cases[] = {
      {At(2008, 12, 22, 20, 55, 55), "2 days, 03:04:05"},
      {At(2008, 12, 24, 0, 0, 1), "0 days, 23:59:59"},
      {At(2008, 12, 24), "1 days, 00:00:00"},
      {due, "0 days, 00:00:00"},
      {At(2008, 12, 25, 1, 30), "0 days, 01:30:00"},
      {At(2008, 12, 26, 2), "1 days, 02:00:00"},
      // Milliseconds are rounded, then seconds cut: 1.4 s and 1.999 s both show one second.
      {At(2008, 12, 24, 23, 59, 58, 600), "0 days, 00:00:01"},
      {At(2008, 12, 24, 23, 59, 58, 1), "0 days, 00:00:01"},
      {At(2008, 12, 24, 23, 59, 59, 1), "0 days, 00:00:00"},
      {At(2008, 12, 1, 12), "23 days, 12:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(countdown::CountdownText(due, c.now), c.text);
  // A due date never set lies far in the past.
  EXPECT_EQ(countdown::CountdownText(0.0, At(2008, 12, 1, 12)), "39783 days, 12:00:00");
}

TEST(CountdownText, MillisecondTieRoundsToEven) {
  // 999.5 ms past the due moment: ties to even give 1000 ms, a rounding half up would give 999.
  const TDateTime past = -999.5 / 86400000.0;
  // The value must survive the division and multiplication exactly, or it would be no tie and the
  // next check would say nothing about rounding.
  ASSERT_EQ(past * 86400000.0, -999.5);
  EXPECT_EQ(countdown::CountdownText(0.0, -past), "0 days, 00:00:01");
}

TEST(DateTime, EncodeAndDecodeRoundTrip) {
  const DateParts cases[] = {
      {1899, 12, 30, 0, 0, 0, 0}, {1900, 3, 1, 6, 0, 0, 0},       {2000, 2, 29, 23, 59, 59, 999},
      {2008, 12, 25, 0, 0, 0, 0}, {2100, 2, 28, 12, 34, 56, 789}, {2008, 1, 1, 0, 0, 0, 1},
  };
  for (const DateParts& p : cases) {
    const DateParts back = platform::DecodeDateTime(EncodeDateTime(p));
    EXPECT_EQ(
        std::vector<int>({back.Year, back.Month, back.Day, back.Hour, back.Minute, back.Second,
                          back.Millisecond}),
        std::vector<int>({p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond}));
  }
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  // Days count from December 30, 1899. December 1, 2008 is 24 days earlier, at 39783, which is the
  // day count CountdownText gives for a due date of 0.0.
  EXPECT_EQ(EncodeDate(2008, 12, 25), 39807.0);
}

// A century year is a leap year only if 400 divides it: 2000 has a February 29, 1900 has none.
TEST(DateTime, EncodeDateRejectsDaysTheMonthDoesNotHave) {
  EXPECT_NO_THROW(EncodeDate(2008, 2, 29));
  EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
  EXPECT_THROW(EncodeDate(2009, 2, 29), std::invalid_argument);
  EXPECT_THROW(EncodeDate(1900, 2, 29), std::invalid_argument);
  EXPECT_THROW(EncodeDate(2008, 4, 31), std::invalid_argument);
  EXPECT_THROW(EncodeDate(2008, 13, 1), std::invalid_argument);
  EXPECT_THROW(EncodeDate(2008, 1, 0), std::invalid_argument);
}

}  // namespace
