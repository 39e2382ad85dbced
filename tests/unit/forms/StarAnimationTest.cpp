#include <array>
#include <chrono>
#include <random>
#include <vector>

#include "FormFixture.h"

namespace {

using namespace std::chrono_literals;
using StarTable = std::array<TStarState, 8>;

constexpr std::chrono::nanoseconds kPeriod = 25ms;

// What a reader of the star table can tell about the animation: every table it read, and the
// random number the generator gives next (which tells whether as many numbers were drawn).
struct Animation {
  std::vector<StarTable> tables;
  int nextDraw = 0;
};

enum class Read { Refresh, ShadowSwitch, SkinChoice, HideAndShow };

struct Event {
  std::chrono::nanoseconds at;  // since the form was created, on the monotonic clock
  Read read;
};

// Catch-up against a timer that steps every 25 ms, on the same seed.
class StarAnimationTest : public FormFixture {
 protected:
  // Both ways start from a form created at the same moment, so with the same seed; the timer
  // way's form is never shown and its monotonic clock stands still, so it catches up nothing.
  void CreateFreshForm() {
    form.reset();
    std::filesystem::remove_all(folder_ / "config");
    monotonic.now = kCreated;
    CreateForm();
  }

  void ChooseSkin(const std::string& name) {
    QAction item(QString::fromStdString(name));
    item.setData(QByteArray::fromStdString(name));
    form->inmSkinsClick(&item);
  }

  // One tStartsTimer call per period, as a 25 ms timer gives them; the same menu choices.
  Animation ByTimer(const std::vector<Event>& events) {
    CreateFreshForm();
    Animation run;
    std::int64_t steps = 0;
    for (const Event& e : events) {
      for (; steps < e.at / kPeriod; ++steps) form->tStartsTimer();
      if (e.read == Read::SkinChoice) ChooseSkin(steps % 2 ? "white" : "nice4");
      run.tables.push_back(form->FStars);
    }
    run.nextDraw = form->Random(1 << 30);
    return run;
  }

  // The shown form, read at the events' moments through the program's own paths.
  Animation ByCatchUp(const std::vector<Event>& events) {
    CreateFreshForm();
    form->SetVisible(true);
    Animation run;
    for (const Event& e : events) {
      monotonic.now = kCreated + e.at;
      switch (e.read) {
        case Read::Refresh:
          form->tmrRefreshTimer();
          break;
        case Read::ShadowSwitch:
          form->DisplayShadow1Click();
          break;
        case Read::SkinChoice:
          ChooseSkin(e.at / kPeriod % 2 ? "white" : "nice4");
          break;
        case Read::HideAndShow:
          form->SetVisible(false);
          form->SetVisible(true);
          break;
      }
      run.tables.push_back(form->FStars);
    }
    run.nextDraw = form->Random(1 << 30);
    return run;
  }

  static constexpr std::chrono::nanoseconds kCreated = 5h;
};

TEST_F(StarAnimationTest, ReadsAtIrregularMomentsSeeWhatA25MsTimerMakes) {
  // Refreshes from 0 to 400 ms apart (several in one period, or many periods between two), to
  // the nanosecond; now and then another read of the table.
  std::mt19937 random(7);
  std::vector<Event> events;
  std::chrono::nanoseconds at{0};
  while (at < 8000 * kPeriod) {
    at += std::chrono::nanoseconds(
        std::uniform_int_distribution<std::int64_t>(0, 400'000'000)(random));
    const int kind = std::uniform_int_distribution<int>(0, 99)(random);
    events.push_back({at, kind < 94   ? Read::Refresh
                          : kind < 97 ? Read::ShadowSwitch
                          : kind < 99 ? Read::SkinChoice
                                      : Read::HideAndShow});
  }
  const Animation timer = ByTimer(events);
  const Animation catchUp = ByCatchUp(events);
  ASSERT_EQ(timer.tables.size(), catchUp.tables.size());
  for (std::size_t i = 0; i < timer.tables.size(); ++i) {
    ASSERT_EQ(timer.tables[i], catchUp.tables[i]) << "read " << i << " at " << events[i].at.count();
  }
  EXPECT_EQ(timer.nextDraw, catchUp.nextDraw);
}

TEST_F(StarAnimationTest, AStarLivesAtMost52StepsSoALongPauseRunsOneCycle) {
  CreateFreshForm();
  // From each start value, the steps from a placement to the next one.
  int longest = 0;
  for (int start = 0; start < 255; ++start) {
    form->FStars[0] = {10, 10, std::min(start + 10, 255), 1};  // as its placing step leaves it
    int steps = 1;
    for (bool toPlace = false; !toPlace; ++steps) {
      toPlace = form->FStars[0].Phase == 0;
      form->tStartsTimer();
    }
    longest = std::max(longest, steps - 1);
  }
  EXPECT_EQ(longest, 52);

  // Hours without a read (a suspended or stopped process), then refreshes as usual: one cycle of
  // steps, then the usual eight or nine a refresh, not a flood of the steps missed.
  const std::vector<Event> events = {
      {3h, Read::Refresh}, {3h + 220ms, Read::Refresh}, {3h + 440ms, Read::Refresh}};
  const Animation catchUp = ByCatchUp(events);
  const Animation timer = ByTimer({{52 * kPeriod, Read::Refresh},
                                   {52 * kPeriod + 220ms, Read::Refresh},
                                   {52 * kPeriod + 440ms, Read::Refresh}});
  EXPECT_EQ(timer.tables, catchUp.tables);
  EXPECT_EQ(timer.nextDraw, catchUp.nextDraw);
}

}  // namespace
