/*
 * Exercises the occasions that users add themselves, from the menu entry through the due date and
 * the tip to the settings file and the notification. Small helpers build an occasion and read back
 * the "Due Date" and "Remove" submenus. Showing the form restores the saved occasions and hiding
 * it saves them, so the tests on stored values turn on SetVisible. Time comes from the fixture's
 * clock, which the tests set by hand, calling tmrRefreshTimer themselves where a tick is needed.
 */
#include <QActionGroup>

#include "SettingsFixture.h"

namespace {

using platform::EncodeDateTime;

class OwnOccasionTest : public SettingsFixture {
 protected:
  // The year comes last here, though it is second in the struct, so that most calls can leave it
  // at its default.
  static countdown::OwnOccasion Occasion(std::string name, int month, int day, int hour = 0,
                                         int minute = 0, bool yearly = true, int year = 2026) {
    return {std::move(name), year, month, day, hour, minute, yearly};
  }
  // Hidden entries are left out, so "Remove" appears here only while there is something to remove.
  QStringList DueDateCaptions() const {
    QStringList captions;
    for (const QAction* action : form->DueDate1->actions()) {
      if (!action->isSeparator() && action->isVisible())
        captions << action->text() + (action->isChecked() ? "*" : "");
    }
    return captions;
  }
  // The entries stand in the order the occasions were added, which lets the tests pick one by its
  // index.
  QStringList RemoveCaptions() const {
    QStringList captions;
    for (const QAction* action : form->Remove1->actions()) captions << action->text();
    return captions;
  }
};

TEST_F(OwnOccasionTest, AddedOccasionIsChosenCountedToAndNamedInTheTip) {
  clock.now = EncodeDateTime({2026, 12, 15, 12, 0, 0, 0});
  CreateForm();
  form->SetVisible(true);
  // The 29th of February repeats yearly, and the next one after December 2026 falls in 2027, which
  // is no leap year: the 28th is used. From 15 December 12:00 to 28 February 18:30 it is 75 days
  // and six and a half hours.
  ASSERT_TRUE(form->AddOwnOccasion(Occasion("Ski & Sun", 2, 29, 18, 30, true, 2024)));
  EXPECT_EQ(DueDateCaptions(),
            (QStringList{"Christmas - December 24 2026", "Christmas - December 25 2026",
                         "New Year - January 1 2027", "Julian Christmas - January 7 2027",
                         "Ski && Sun - 2027-02-28 18:30*", "Another Date...", "Remove"}));
  // Menu captions double the ampersand, because a single one would mark a shortcut key; the tip's
  // text below carries the name as typed.
  EXPECT_EQ(RemoveCaptions(), QStringList{"Ski && Sun"});
  EXPECT_EQ(form->FDueDate, EncodeDateTime({2027, 2, 28, 18, 30, 0, 0}));
  EXPECT_EQ(form->GTooltipWnd->Text(), "Till Ski & Sun - 2027-02-28 18:30");
  EXPECT_TRUE(
      form->Window.accessibleDescription().startsWith("Till Ski & Sun - 2027-02-28 18:30: 75 day"))
      << form->Window.accessibleDescription().toStdString();

  // Another occasion chosen and this one again: its tip and due date come back.
  form->NewYear1->trigger();
  EXPECT_EQ(form->GTooltipText, "Till New Year - January 1 2027");
  form->FOwnOccasions.front().Item->trigger();
  EXPECT_EQ(form->GTooltipText, "Till Ski & Sun - 2027-02-28 18:30");
  // The own occasions and the four built-in ones exclude each other, so choosing one clears the
  // mark of the other.
  EXPECT_FALSE(form->NewYear1->isChecked());
}

TEST_F(OwnOccasionTest, AtMostTwentyAnotherDateIsOffAtTheLimit) {
  CreateForm();
  form->SetVisible(true);
  for (int i = 1; i <= 20; ++i) {
    ASSERT_TRUE(form->AddOwnOccasion(Occasion("Day " + std::to_string(i), 1, i)));
  }
  EXPECT_FALSE(form->AnotherDate1->isEnabled());
  // The twenty-first is refused with false and the list stays at twenty, even when the call does
  // not come through the disabled menu entry.
  EXPECT_FALSE(form->AddOwnOccasion(Occasion("One more", 2, 1)));
  EXPECT_EQ(form->FOwnOccasions.size(), 20u);
  // Index 4 is "Day 5"; with nineteen left the entry for adding must come back.
  form->RemoveOwnOccasion(form->FOwnOccasions[4].Item);
  EXPECT_TRUE(form->AnotherDate1->isEnabled());
}

TEST_F(OwnOccasionTest, RemoveTakesTheOccasionAwayAndAChosenOneGivesWayToChristmas) {
  CreateForm();
  form->SetVisible(true);
  form->AddOwnOccasion(Occasion("First", 3, 1));
  form->AddOwnOccasion(Occasion("Second", 4, 1));
  form->AddOwnOccasion(Occasion("Third", 5, 1));
  // Adding an occasion also chooses it, so New Year is chosen again here to have "Second" removed
  // while it is not the chosen one.
  form->NewYear1->trigger();

  // Through its "Remove" entry, as the menu does it.
  form->Remove1->actions().at(1)->trigger();
  EXPECT_EQ(RemoveCaptions(), (QStringList{"First", "Third"}));
  EXPECT_TRUE(form->NewYear1->isChecked());
  // Now "Third" is chosen and then removed. It has moved up to index 1 after "Second" went, and
  // losing the chosen occasion puts Christmas in its place.
  form->FOwnOccasions.back().Item->trigger();
  form->Remove1->actions().at(1)->trigger();
  EXPECT_TRUE(form->Christmas1->isChecked());
  EXPECT_EQ(form->GTooltipText, "Till Christmas - December 25 2026");
  form->Remove1->actions().at(0)->trigger();
  EXPECT_EQ(DueDateCaptions().size(), 5);  // the four and "Another Date..."
  EXPECT_FALSE(form->Remove1->menuAction()->isVisible());
}

TEST_F(OwnOccasionTest, SavedAndRestoredAfterARestart) {
  clock.now = EncodeDateTime({2026, 12, 15, 12, 0, 0, 0});
  CreateForm();
  form->SetVisible(true);
  form->AddOwnOccasion(Occasion("Trip", 1, 2, 3, 4, false, 2027));
  form->AddOwnOccasion(Occasion("Birthday", 2, 29, 0, 0, true, 2028));
  // "Birthday" was added last and is therefore the chosen one; this gives the mark to "Trip", so
  // that the saved marks differ from what adding alone would leave.
  form->FOwnOccasions.front().Item->trigger();
  form->SetVisible(false);
  EXPECT_EQ(SavedValue("OwnOccasionCount"), "2");
  EXPECT_EQ(SavedValue("OwnOccasion1_Name"), "Trip");
  EXPECT_EQ(SavedValue("OwnOccasion1_Date"), "2027-01-02");
  EXPECT_EQ(SavedValue("OwnOccasion1_Time"), "03:04");
  EXPECT_EQ(SavedValue("OwnOccasion1_Yearly"), "False");
  EXPECT_EQ(SavedValue("OwnOccasion1_Checked"), "True");
  // The date is stored as it was entered, not as the next occurrence: the menu shows 2027-02-28
  // for it after the restart.
  EXPECT_EQ(SavedValue("OwnOccasion2_Date"), "2028-02-29");
  EXPECT_EQ(SavedValue("OwnOccasion2_Yearly"), "True");
  EXPECT_EQ(SavedValue("OwnOccasion2_Checked"), "False");
  EXPECT_EQ(SavedValue("Christmas1_Checked"), "False");

  // The old form is destroyed before the new one is made, so what the second form knows of the
  // occasions has come from the settings file.
  form.reset();
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(RemoveCaptions(), (QStringList{"Trip", "Birthday"}));
  // Skips the four built-in entries and takes the two own ones that follow them.
  EXPECT_EQ(DueDateCaptions().mid(4, 2),
            (QStringList{"Trip - 2027-01-02 03:04*", "Birthday - 2027-02-28"}));
  EXPECT_EQ(form->FDueDate, EncodeDateTime({2027, 1, 2, 3, 4, 0, 0}));
  EXPECT_EQ(form->GTooltipText, "Till Trip - 2027-01-02 03:04");
  // A show restores them again without doubling them.
  form->SetVisible(false);
  form->SetVisible(true);
  EXPECT_EQ(form->FOwnOccasions.size(), 2u);
  // Four built-in entries, two own ones, a separator, "Another Date..." and "Remove" make nine; a
  // doubled restore would give more.
  EXPECT_EQ(form->DueDate1->actions().size(), 9);
}

TEST_F(OwnOccasionTest, BadStoredValuesAreSkippedEachWithOneLineAndTheRestIsKept) {
  // One settings file's text and what must come of it: the names kept, the tip of the occasion
  // then chosen, and the exact lines reported.
  struct Case {
    std::string stored;
    QStringList restored;  // the own occasions' names
    std::string chosenTip;
    std::vector<std::string> lines;  // on standard error, after "glimmerpine: "
  };
  // A complete first occasion that each case places after its own count line, to show whether a
  // fault elsewhere costs a good entry.
  const std::string good =
      "OwnOccasion1_Name=Good\nOwnOccasion1_Date=2027-05-01\n"
      "OwnOccasion1_Time=00:00\nOwnOccasion1_Yearly=True\n";
  const auto file = [this] { return '"' + SettingsFile().string() + '"'; };
  std::vector<std::string> overTwenty{"OwnOccasionCount 25 in " + file() +
                                      " is over 20; only the first 20 are read"};
  // With a count of 25 and only the first entry written, numbers 2 to 20 each report a missing
  // name. Numbers 21 to 25 are not read, so the count's own line and these nineteen are all there
  // is.
  for (int n = 2; n <= 20; ++n) {
    overTwenty.push_back("OwnOccasion" + std::to_string(n) + " in " + file() +
                         " is skipped: it has no name");
  }
  // A skipped entry takes its check mark with it, and Christmas is chosen instead. A stored date
  // must exist in its own year: 2027-02-29 is refused even for a yearly occasion. A count that is
  // no number, or negative, drops every own occasion with one line, while 0 is valid and silent.
  const Case cases[] = {
      {"OwnOccasionCount=2\n" + good +
           "OwnOccasion2_Name=\nOwnOccasion2_Date=2027-05-02\nOwnOccasion2_Time=00:00\n"
           "OwnOccasion2_Yearly=True\nOwnOccasion2_Checked=True\nNewYear1_Checked=False\n",
       {"Good"},
       "Till Christmas - December 25 2026",
       {"OwnOccasion2 in " + file() + " is skipped: it has no name"}},
      {"OwnOccasionCount=3\n" + good +
           "OwnOccasion2_Name=Leap\nOwnOccasion2_Date=2027-02-29\nOwnOccasion2_Time=00:00\n"
           "OwnOccasion2_Yearly=True\nNewYear1_Checked=True\nChristmas1_Checked=False\n",
       {"Good"},
       "Till New Year - January 1 2027",
       {"OwnOccasion2 in " + file() + " is skipped: its date \"2027-02-29\" is no YYYY-MM-DD day",
        "OwnOccasion3 in " + file() + " is skipped: it has no name"}},
      {"OwnOccasionCount=25\n" + good + "OwnOccasion1_Checked=True\n",
       {"Good"},
       "Till Good - 2027-05-01",
       overTwenty},
      {"OwnOccasionCount=many\n" + good,
       {},
       "Till Christmas - December 25 2026",
       {"OwnOccasionCount \"many\" in " + file() + " is no count; no own occasions are read"}},
      {"OwnOccasionCount=-1\n" + good,
       {},
       "Till Christmas - December 25 2026",
       {"OwnOccasionCount \"-1\" in " + file() + " is no count; no own occasions are read"}},
      {"OwnOccasionCount=0\n" + good, {}, "Till Christmas - December 25 2026", {}},
  };
  for (const Case& c : cases) {
    // The font size and the skin follow the bad values, so the checks at the end show that the
    // rest of the file is still applied.
    WriteSettings(c.stored + "FontSize=20\nsSkinName=white\n");
    CreateForm();
    testing::internal::CaptureStderr();
    form->SetVisible(true);
    form->SetVisible(false);
    form->SetVisible(true);  // told once, at the first restore
    std::istringstream err(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(err, line);) {
      // Other messages on standard error are passed over. The prefix "glimmerpine: " is 13
      // characters long, so the cut leaves the line beginning with "Own".
      if (line.starts_with("glimmerpine: Own")) lines.push_back(line.substr(13));
    }
    QStringList names;
    for (const auto& own : form->FOwnOccasions) names << QString::fromStdString(own.Occasion.Name);
    EXPECT_EQ(names, c.restored) << c.stored;
    EXPECT_EQ(form->GTooltipText, c.chosenTip) << c.stored;
    EXPECT_EQ(lines, c.lines) << c.stored;
    EXPECT_EQ(form->Font.Size, 20) << c.stored;
    EXPECT_EQ(form->FSkinName, "white") << c.stored;
    form.reset();
  }
}

// The clock steps as the timers' ticks would find it.
TEST_F(OwnOccasionTest, NotifiesOnceAtTheDueMomentAlsoWhileHidden) {
  struct Case {
    const char* what;
    std::function<void(TfrmVQCountdownClock&)> choose;
    platform::TDateTime from, to;
    bool hide, notifyChecked;
    std::vector<QString> notified;
  };
  // The occasion is captured by value, because the temporary passed in is gone by the time the
  // case runs.
  const auto own = [](countdown::OwnOccasion occasion) {
    return [occasion](TfrmVQCountdownClock& f) { f.AddOwnOccasion(occasion); };
  };
  // An occasion of the four, by its item.
  const auto item = [](QAction* (*pick)(TfrmVQCountdownClock&)) {
    // The item is looked up when the case runs, since each case has a new form and a pointer taken
    // earlier would not belong to it.
    return [pick](TfrmVQCountdownClock& f) { pick(f)->trigger(); };
  };
  const auto christmas = item([](TfrmVQCountdownClock& f) { return f.Christmas1; });
  // The pairs of times lie around the due moment, apart from two: "Gone" was due on 1 December,
  // weeks before it is chosen, and the last case stops a millisecond before midnight.
  const Case cases[] = {
      {"Christmas",
       christmas,
       EncodeDateTime({2026, 12, 24, 23, 59, 58, 0}),
       EncodeDateTime({2026, 12, 25, 0, 0, 3, 0}),
       false,
       true,
       {"Merry Christmas!"}},
      {"24 December, hidden",
       item([](TfrmVQCountdownClock& f) { return f.ChristmasDecember2420071; }),
       EncodeDateTime({2026, 12, 23, 23, 59, 0, 0}),
       EncodeDateTime({2026, 12, 24, 0, 2, 0, 0}),
       true,
       true,
       {"Merry Christmas!"}},
      {"New Year",
       item([](TfrmVQCountdownClock& f) { return f.NewYear1; }),
       EncodeDateTime({2026, 12, 31, 23, 59, 58, 0}),
       EncodeDateTime({2027, 1, 1, 0, 0, 3, 0}),
       false,
       true,
       {"Happy New Year!"}},
      {"7 January",
       item([](TfrmVQCountdownClock& f) { return f.ChristmasJanuary71; }),
       EncodeDateTime({2027, 1, 6, 23, 59, 58, 0}),
       EncodeDateTime({2027, 1, 7, 0, 0, 3, 0}),
       false,
       true,
       {"Merry Christmas!"}},
      {"own, hidden",
       own(Occasion("Launch", 12, 20, 9, 15)),
       EncodeDateTime({2026, 12, 20, 9, 14, 0, 0}),
       EncodeDateTime({2026, 12, 20, 9, 17, 0, 0}),
       true,
       true,
       {"Launch"}},
      {"switched off",
       christmas,
       EncodeDateTime({2026, 12, 24, 23, 59, 58, 0}),
       EncodeDateTime({2026, 12, 25, 0, 0, 3, 0}),
       false,
       false,
       {}},
      {"a one-time one chosen after its moment",
       own(Occasion("Gone", 12, 1, 0, 0, false)),
       EncodeDateTime({2026, 12, 20, 9, 14, 0, 0}),
       EncodeDateTime({2026, 12, 20, 9, 17, 0, 0}),
       false,
       true,
       {}},
      {"before the moment",
       christmas,
       EncodeDateTime({2026, 12, 24, 23, 59, 0, 0}),
       EncodeDateTime({2026, 12, 24, 23, 59, 59, 999}),
       false,
       true,
       {}},
  };
  for (const Case& c : cases) {
    clock.now = c.from;
    CreateForm();
    form->SetVisible(true);
    // Several cases cross midnight, a full hour, at which the default setting would chime.
    form->Never1->setChecked(true);  // no chime to play
    c.choose(*form);
    form->NotifyOnTheDay1->setChecked(c.notifyChecked);
    if (c.hide) form->SetVisible(false);
    // Times are counted in days, hence the division by 86400: a tick is 60 seconds while hidden
    // and 0.22 seconds while shown. The Christmas case passes midnight at about its tenth step,
    // after roughly 2.2 seconds.
    const platform::TDateTime step = c.hide ? 60.0 / 86400 : 0.22 / 86400;
    for (; clock.now <= c.to; clock.now += step) form->tmrRefreshTimer();
    EXPECT_EQ(notifications, c.notified) << c.what;

    // Set back across the moment and forward again: not a second time.
    clock.now = c.from;
    // One tick before the moment and one after it, in single jumps; the notification already given
    // must not be repeated.
    form->tmrRefreshTimer();
    clock.now = c.to;
    form->tmrRefreshTimer();
    EXPECT_EQ(notifications, c.notified) << c.what;
    // The list belongs to the fixture and outlives the form, so it is emptied here or the next
    // case would find this one's entries.
    notifications.clear();
    form.reset();
  }
}

}  // namespace
