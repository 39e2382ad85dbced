#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <QWidget>
#include <optional>

namespace platform {

// What the user names and dates in the occasion dialog.
struct OccasionEntry {
  QString Name;  // blanks around it dropped, never empty
  QDate Date;
  QTime Time;
  bool Yearly = true;
};

// Asks for a name (at most maxNameLength characters), a date (starting at `today`), a time of
// day (starting at midnight) and whether it comes every year, in a dialog that belongs to the
// owner (see BelongTo). OK stays unavailable while the name is empty. Nullopt on cancel.
std::optional<OccasionEntry> AskOccasion(QWidget* owner, QDate today, int maxNameLength);

}  // namespace platform
