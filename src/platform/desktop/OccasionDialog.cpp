/*
 * Runs a modal form on the stack and turns its fields into an OccasionEntry. The fields are
 * children of the dialog, so they live until the function returns and can still be read after it
 * closes. The name field switches the OK button through a signal, and the same trimmed-name test
 * is made again once the dialog is accepted.
 */
#include "platform/desktop/OccasionDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/desktop/OwnedWindow.h"

namespace platform {
namespace {

// Each caller marks its literal with QT_TRANSLATE_NOOP, because the translation tools find
// literals, not a variable passed on. The context here has to match the one in the marks, or the
// lookup falls back to the source text.
QString Text(const char* text) {
  return QCoreApplication::translate("OccasionDialog", text);
}

}  // namespace

std::optional<OccasionEntry> AskOccasion(QWidget* owner, QDate today, int maxNameLength) {
  QDialog dialog;
  BelongTo(dialog, owner);
  dialog.setWindowTitle(Text(QT_TRANSLATE_NOOP("OccasionDialog", "Another Date")));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  auto* name = new QLineEdit(&dialog);
  name->setMaxLength(maxNameLength);
  form->addRow(Text(QT_TRANSLATE_NOOP("OccasionDialog", "&Name:")), name);
  // Written the way the settings file keeps it, whatever the locale.
  auto* date = new QDateEdit(today, &dialog);
  date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  date->setCalendarPopup(true);
  form->addRow(Text(QT_TRANSLATE_NOOP("OccasionDialog", "&Date:")), date);
  auto* time = new QTimeEdit(QTime(0, 0), &dialog);
  time->setDisplayFormat(QStringLiteral("HH:mm"));
  form->addRow(Text(QT_TRANSLATE_NOOP("OccasionDialog", "&Time:")), time);
  auto* yearly = new QCheckBox(Text(QT_TRANSLATE_NOOP("OccasionDialog", "&Every year")), &dialog);
  yearly->setChecked(true);
  form->addRow(yearly);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // The field starts empty and textChanged fires only on a change, so the starting state is set by
  // hand.
  ok->setEnabled(false);
  // Three blanks trim to nothing and keep OK off; " Party " turns it on and is returned as
  // "Party".
  QObject::connect(name, &QLineEdit::textChanged, ok,
                   [ok](const QString& text) { ok->setEnabled(!text.trimmed().isEmpty()); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  name->setFocus();

  if (dialog.exec() != QDialog::Accepted || name->text().trimmed().isEmpty()) return std::nullopt;
  return OccasionEntry{name->text().trimmed(), date->date(), time->time(), yearly->isChecked()};
}

}  // namespace platform
