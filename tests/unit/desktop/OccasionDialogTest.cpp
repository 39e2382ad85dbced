/*
 * Drives the real occasion dialog through its widgets and checks the entry it returns. Ask queues
 * a callback and then opens the dialog, which blocks; the callback runs inside the dialog's own
 * event loop, fills in the fields and closes it, and only then does Ask return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <functional>

#include "platform/desktop/OccasionDialog.h"

namespace {

// Runs `fill` on the dialog once its loop runs, then asks for the occasion.
std::optional<platform::OccasionEntry> Ask(const std::function<void(QDialog&)>& fill) {
  // Must be queued before AskOccasion, which does not return until the dialog closes. For the same
  // reason fill has to end with OK or a rejection.
  QTimer::singleShot(0, [fill] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    fill(*dialog);
  });
  return platform::AskOccasion(nullptr, QDate(2026, 12, 19), 40);
}

QPushButton* Ok(QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(OccasionDialog, StartsAtTodayMidnightYearlyAndOffersOkOnlyWithAName) {
  const auto entry = Ask([](QDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>();
    EXPECT_EQ(dialog.findChild<QDateEdit*>()->date(), QDate(2026, 12, 19));
    EXPECT_EQ(dialog.findChild<QTimeEdit*>()->time(), QTime(0, 0));
    EXPECT_TRUE(dialog.findChild<QCheckBox*>()->isChecked());
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    name->setText(QStringLiteral("   "));
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    name->setText(QString(41, QChar('x')));  // as pasted
    // The field cuts the text at the limit of 40 that Ask passes.
    EXPECT_EQ(name->text().size(), 40);
    name->setText(QStringLiteral("  Trip  "));
    ASSERT_TRUE(Ok(dialog)->isEnabled());
    dialog.findChild<QTimeEdit*>()->setTime(QTime(18, 30));
    dialog.findChild<QCheckBox*>()->setChecked(false);
    Ok(dialog)->click();
  });
  ASSERT_TRUE(entry);
  // The spaces typed around the name are gone.
  EXPECT_EQ(entry->Name, "Trip");
  EXPECT_EQ(entry->Date, QDate(2026, 12, 19));
  EXPECT_EQ(entry->Time, QTime(18, 30));
  EXPECT_FALSE(entry->Yearly);
}

TEST(OccasionDialog, CancelGivesNothing) {
  EXPECT_FALSE(Ask([](QDialog& dialog) {
    dialog.findChild<QLineEdit*>()->setText(QStringLiteral("Trip"));
    dialog.reject();
  }));
}

}  // namespace
