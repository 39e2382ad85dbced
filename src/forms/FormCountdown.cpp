// The chosen occasion: its caption, its due date, the tip that names it, and what a screen
// reader hears of the count.
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>

#include "countdown/Countdown.h"
#include "forms/uFrmVQCountdownClock.h"

namespace {

constexpr platform::TColor kTipBackground = 0xFF0000;  // blue
constexpr platform::TColor kTipText = 0x800000;        // navy
constexpr int kTipMaxChars = 256;

// Each occasion's caption and tip as written, with the year for %1. The tip is a text of its own
// so that a language can put the occasion's name in the case its "till" asks for.
struct OccasionTexts {
  int Tag;
  const char* Caption;
  const char* Tip;
};
constexpr OccasionTexts kOccasionTexts[] = {
    {3, QT_TRANSLATE_NOOP("Occasions", "Christmas - December 24 %1"),
     QT_TRANSLATE_NOOP("Occasions", "Till Christmas - December 24 %1")},
    {0, QT_TRANSLATE_NOOP("Occasions", "Christmas - December 25 %1"),
     QT_TRANSLATE_NOOP("Occasions", "Till Christmas - December 25 %1")},
    {1, QT_TRANSLATE_NOOP("Occasions", "New Year - January 1 %1"),
     QT_TRANSLATE_NOOP("Occasions", "Till New Year - January 1 %1")},
    {2, QT_TRANSLATE_NOOP("Occasions", "Julian Christmas - January 7 %1"),
     QT_TRANSLATE_NOOP("Occasions", "Till Julian Christmas - January 7 %1")},
};

const OccasionTexts* TextsOf(int tag) {
  for (const OccasionTexts& texts : kOccasionTexts) {
    if (texts.Tag == tag) return &texts;
  }
  return nullptr;
}

QString Translated(const char* text) {
  return QCoreApplication::translate("Occasions", text);
}

// The year the item's caption carries, kept beside it for its tip.
constexpr const char* kYearProperty = "occasionYear";

// "4 days, 5 hours, 30 minutes": the parts that are not zero.
QString TimeLeftInWords(const countdown::TimeLeft& left) {
  QStringList parts;
  const auto days = static_cast<int>(std::min(left.Days, double{std::numeric_limits<int>::max()}));
  if (days > 0) parts << QCoreApplication::translate("Countdown", "%n day(s)", nullptr, days);
  if (left.Hours > 0)
    parts << QCoreApplication::translate("Countdown", "%n hour(s)", nullptr, left.Hours);
  if (left.Minutes > 0)
    parts << QCoreApplication::translate("Countdown", "%n minute(s)", nullptr, left.Minutes);
  if (parts.isEmpty()) return QCoreApplication::translate("Countdown", "less than a minute");
  return parts.join(QStringLiteral(", "));
}

}  // namespace

void TfrmVQCountdownClock::CaptionOccasions() {
  const platform::TDateTime now = env_.Clock->Now();
  for (QAction* item : {ChristmasDecember2420071, Christmas1, NewYear1, ChristmasJanuary71}) {
    const int tag = item->data().toInt();
    const QString year =
        QString::fromStdString(countdown::OccasionYearText(*countdown::FindOccasion(tag), now));
    item->setProperty(kYearProperty, year);
    item->setText(Translated(TextsOf(tag)->Caption).arg(year));
  }
}

void TfrmVQCountdownClock::DueDateClick(QAction* sender) {
  const platform::TDateTime now = env_.Clock->Now();
  const countdown::OwnOccasion* own = OwnOccasionOf(sender);
  std::optional<platform::TDateTime> due;
  QString tip;
  if (own != nullptr) {
    // Its caption follows its next moment, which a yearly one moves on.
    due = countdown::OwnDueDate(*own, now);
    const QString name = QString::fromStdString(own->Name);
    const QString date = QString::fromStdString(countdown::OwnDateText(*due));
    CaptionOwnItem(sender, *own, *due);
    tip = Translated(QT_TRANSLATE_NOOP("Occasions", "Till %1 - %2")).arg(name, date);
    FNotifyText = name;
  } else {
    const OccasionTexts* texts = TextsOf(sender->data().toInt());
    if (texts) tip = Translated(texts->Tip).arg(sender->property(kYearProperty).toString());
    due = countdown::DueDateForTag(sender->data().toInt(), now);
    FNotifyText = Translated(sender->data().toInt() == 1
                                 ? QT_TRANSLATE_NOOP("Occasions", "Happy New Year!")
                                 : QT_TRANSLATE_NOOP("Occasions", "Merry Christmas!"));
  }
  GTooltipText = tip.toStdString();
  CreateCountdownTip(QCoreApplication::translate("Countdown", "Countdown"), tip.left(kTipMaxChars),
                     kTipBackground, kTipText);
  if (due) FDueDate = *due;
  // Only a moment still to come is notified: not one passed before it was chosen.
  FNotifyTestedTo = now;
  DescribeCountdown(true);
}

void TfrmVQCountdownClock::CreateCountdownTip(const QString& title, const QString& text,
                                              platform::TColor background,
                                              platform::TColor textColour) {
  GTooltipWnd.reset();
  GTooltipWnd =
      std::make_unique<platform::CountdownTip>(&Window, title, text, background, textColour);
  if (Window.isVisible() && Window.underMouse()) GTooltipWnd->PointerEntered();
}

// A screen reader announces every change of the description, so it changes with the minutes
// left, not with every second the ornament shows.
void TfrmVQCountdownClock::DescribeCountdown(bool occasionChanged) {
  if (GTooltipText.empty()) return;  // no occasion chosen yet
  const countdown::TimeLeft left = countdown::TimeLeftUntil(FDueDate, env_.Clock->Now());
  const std::array<double, 3> minute{left.Days, double(left.Hours), double(left.Minutes)};
  if (!occasionChanged && minute == FDescribedMinute) return;
  FDescribedMinute = minute;
  Window.setAccessibleDescription(
      QCoreApplication::translate("Countdown", "%1: %2 left")
          .arg(QString::fromStdString(GTooltipText), TimeLeftInWords(left)));
}
