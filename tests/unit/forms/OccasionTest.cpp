#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>

#include "SettingsFixture.h"

namespace {

using platform::EncodeDate;
using platform::EncodeDateTime;

class OccasionTest : public SettingsFixture {};

int TipWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    count += dynamic_cast<platform::CountdownTip*>(w) != nullptr;
  }
  return count;
}

TEST_F(OccasionTest, CaptionsCarryTheYearOfTheNextOccurrenceAtCreation) {
  clock.now = EncodeDateTime({2009, 1, 3, 12, 0, 0, 0});
  CreateForm();
  EXPECT_EQ(form->ChristmasDecember2420071->text(), "Christmas - December 24 2009");
  EXPECT_EQ(form->Christmas1->text(), "Christmas - December 25 2009");
  EXPECT_EQ(form->NewYear1->text(), "New Year - January 1 2010");
  EXPECT_EQ(form->ChristmasJanuary71->text(), "Julian Christmas - January 7 2009");
}

TEST_F(OccasionTest, ChoosingAnOccasionSetsTheDueDateAndReplacesTheOneTip) {
  clock.now = EncodeDateTime({2008, 12, 1, 12, 0, 0, 0});
  CreateForm();
  form->NewYear1->trigger();
  EXPECT_TRUE(form->NewYear1->isChecked());
  EXPECT_FALSE(form->Christmas1->isChecked());
  EXPECT_EQ(form->FDueDate, EncodeDate(2009, 1, 1));
  EXPECT_EQ(form->GTooltipText, "Till New Year - January 1 2009");
  ASSERT_TRUE(form->GTooltipWnd);
  EXPECT_EQ(form->GTooltipWnd->Title(), "Countdown");
  EXPECT_EQ(TipWindows(), 1);

  // The checked item clicked again stays checked and works the date out afresh.
  clock.now = EncodeDateTime({2009, 1, 1, 0, 0, 0, 1});
  form->NewYear1->trigger();
  EXPECT_TRUE(form->NewYear1->isChecked());
  EXPECT_EQ(form->FDueDate, EncodeDate(2010, 1, 1));
  EXPECT_EQ(TipWindows(), 1);
}

TEST_F(OccasionTest, ShowingAppliesTheCheckedOccasion) {
  clock.now = EncodeDateTime({2026, 12, 15, 21, 0, 0, 0});
  CreateForm();
  EXPECT_EQ(form->FDueDate, 0);
  form->SetVisible(true);
  EXPECT_EQ(form->FDueDate, EncodeDate(2026, 12, 25));
  EXPECT_EQ(form->GTooltipWnd->Text(), "Till Christmas - December 25 2026");
  form->OnDrawWidget();
  EXPECT_EQ(form->FCountdownText, "9 days, 03:00:00");
}

// The saved font is applied after the first frame and the tip is made; a 40 pt count makes the
// later frames taller, and the tip must still show below them, not on the count.
TEST_F(OccasionTest, TheTipShowsBelowTheOrnamentAsItIsWhenTheTipShows) {
  CreateForm();
  form->SetVisible(true);
  const int firstHeight = form->Window.height();
  form->Font.Size = 40;  // as the font dialog leaves it
  form->OnDrawWidget();
  ASSERT_GT(form->Window.height(), firstHeight);
  form->Window.move(200, 0);

  platform::CountdownTip& tip = *form->GTooltipWnd;
  tip.PointerEntered();
  QElapsedTimer waited;
  waited.start();
  while (!tip.isVisible() && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  ASSERT_TRUE(tip.isVisible());
  // Sized to its two lines when it shows.
  const QFontMetrics metrics(tip.font());
  EXPECT_GE(tip.width(), metrics.horizontalAdvance(tip.Text()));
  EXPECT_GE(tip.height(), 2 * metrics.height());
  EXPECT_LT(tip.height(), 4 * metrics.height());
  const QRect ornament(form->Window.mapToGlobal(QPoint(0, 0)), form->Window.size());
  EXPECT_EQ(tip.y(), ornament.bottom() + 1);
  EXPECT_EQ(tip.x() + tip.width() / 2, ornament.center().x());
  tip.PointerLeft();
}

}  // namespace
