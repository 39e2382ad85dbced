// The user's own occasions: their items in the "Due Date" submenu, the dialog that adds one, the
// "Remove" submenu, and their values in the settings.
#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <iostream>
#include <string>

#include "forms/uFrmVQCountdownClock.h"
#include "platform/desktop/OccasionDialog.h"

namespace {

// Qt menus take a single "&" as the mark of a shortcut letter, so each one is doubled: "Tom & Ann"
// goes in as "Tom && Ann" and shows as typed.
QString MenuText(const std::string& text) {
  return QString::fromStdString(text).replace('&', QStringLiteral("&&"));
}

// Numbers start at 1, for the saving and the reading alike: ValueName(2, "Date") gives
// "OwnOccasion2_Date".
std::string ValueName(std::size_t number, const char* what) {
  return "OwnOccasion" + std::to_string(number) + "_" + what;
}

}  // namespace

// The pointer leads into FOwnOccasions, so adding or removing an own occasion can leave it
// dangling; use it at once. Null means the item is not an own occasion, as with the four fixed
// ones.
const countdown::OwnOccasion* TfrmVQCountdownClock::OwnOccasionOf(const QAction* item) const {
  for (const OwnItem& own : FOwnOccasions) {
    if (own.Item == item) return &own.Occasion;
  }
  return nullptr;
}

void TfrmVQCountdownClock::AnotherDate1Click() {
  if (FOwnOccasions.size() >= countdown::kMaxOwnOccasions) return;
  const platform::DateParts today = platform::DecodeDateTime(env_.Clock->Now());
  const std::optional<platform::OccasionEntry> entry = platform::AskOccasion(
      &Window, QDate(today.Year, today.Month, today.Day), countdown::kMaxOwnNameLength);
  if (!entry) return;
  AddOwnOccasion({entry->Name.toStdString(), entry->Date.year(), entry->Date.month(),
                  entry->Date.day(), entry->Time.hour(), entry->Time.minute(), entry->Yearly});
}

// Adds the occasion and makes it the chosen one; false means the list was full and nothing
// changed. setChecked does not emit triggered, so DueDateClick has to be called here.
bool TfrmVQCountdownClock::AddOwnOccasion(const countdown::OwnOccasion& occasion) {
  if (FOwnOccasions.size() >= countdown::kMaxOwnOccasions) return false;
  QAction* item = AddOwnItem(occasion);
  item->setChecked(true);
  DueDateClick(item);
  return true;
}

void TfrmVQCountdownClock::CaptionOwnItem(QAction* item, const countdown::OwnOccasion& occasion,
                                          platform::TDateTime due) {
  item->setText(MenuText(occasion.Name) + " - " +
                QString::fromStdString(countdown::OwnDateText(due)));
}

// Builds the item and its twin in "Remove". Both go to the end of their lists together with the
// FOwnOccasions entry, and RemoveOwnOccasion relies on this shared order to find the twin by
// index. The item is returned unchecked, and the caller decides whether to choose it.
QAction* TfrmVQCountdownClock::AddOwnItem(const countdown::OwnOccasion& occasion) {
  auto* item = new QAction(DueDate1);
  CaptionOwnItem(item, occasion, countdown::OwnDueDate(occasion, env_.Clock->Now()));
  // The entry is not in the list yet, hence the + 1: the first item is "OwnOccasion1".
  item->setObjectName(QStringLiteral("OwnOccasion%1").arg(FOwnOccasions.size() + 1));
  item->setCheckable(true);
  FOccasionGroup->addAction(item);
  DueDate1->insertAction(AnotherDate1, item);
  FOwnOccasions.push_back({occasion, item});
  QAction* remove = Remove1->addAction(MenuText(occasion.Name));
  Remove1->menuAction()->setVisible(true);
  AnotherDate1->setEnabled(FOwnOccasions.size() < countdown::kMaxOwnOccasions);

  const auto saveWhileHidden = [this] {
    if (!Visible()) FormStorage1.SaveSettings();
  };
  QObject::connect(item, &QAction::triggered, item, [this, item, saveWhileHidden] {
    platform::RunHandler([&] {
      // The choice comes before the save, so that the file gets the new state.
      DueDateClick(item);
      saveWhileHidden();
    });
  });
  // The own item is the context object here, so the connection ends with it and the handler cannot
  // run on a deleted item.
  QObject::connect(remove, &QAction::triggered, item, [this, item, saveWhileHidden] {
    platform::RunHandler([&] {
      RemoveOwnOccasion(item);
      saveWhileHidden();
    });
  });
  return item;
}

// The items go once the menu that triggered one of them is done with it.
void TfrmVQCountdownClock::RemoveOwnOccasion(QAction* item) {
  const auto own = std::find_if(FOwnOccasions.begin(), FOwnOccasions.end(),
                                [item](const OwnItem& o) { return o.Item == item; });
  // An item already taken out of the list is ignored, so a repeated call does no harm.
  if (own == FOwnOccasions.end()) return;
  // Read while the item is still in its group, as the choice must pass to another item if this one
  // held it.
  const bool wasChosen = item->isChecked();
  // The index has to be worked out before the erase, which invalidates the iterator.
  QAction* remove = Remove1->actions().at(own - FOwnOccasions.begin());
  FOwnOccasions.erase(own);
  Remove1->removeAction(remove);
  remove->deleteLater();
  FOccasionGroup->removeAction(item);
  DueDate1->removeAction(item);
  item->deleteLater();
  Remove1->menuAction()->setVisible(!FOwnOccasions.empty());
  AnotherDate1->setEnabled(true);
  if (wasChosen) {
    Christmas1->setChecked(true);
    DueDateClick(Christmas1);
  }
}

// Rebuilds the list from the settings, dropping the items of the earlier restore first, since
// otherwise each showing would add them again. Due dates are left to the caller, which clicks the
// checked item afterwards.
void TfrmVQCountdownClock::RestoreOwnOccasions() {
  for (const OwnItem& own : FOwnOccasions) {
    FOccasionGroup->removeAction(own.Item);
    DueDate1->removeAction(own.Item);
    own.Item->deleteLater();
  }
  FOwnOccasions.clear();
  // actions() returns a list of its own, so removing from the menu does not disturb the loop.
  for (QAction* remove : Remove1->actions()) {
    Remove1->removeAction(remove);
    remove->deleteLater();
  }
  Remove1->menuAction()->setVisible(false);
  AnotherDate1->setEnabled(true);

  // Told once: every show restores the same file.
  const bool tell = !FOwnFaultsTold;
  // Set before the reading, so that the early return on a bad count leaves it set too.
  FOwnFaultsTold = true;
  const auto fault = [&](const std::string& text) {
    if (tell) std::cerr << "glimmerpine: " << text << std::endl;
  };
  const std::string file = '"' + FormStorage1.FileName().string() + '"';
  const std::string countText = FormStorage1.ReadText("OwnOccasionCount", "0");
  std::optional<std::int32_t> count = platform::ParseInt32(countText);
  // A file without the value reads as "0" and gives an empty list with no message.
  if (!count || *count < 0) {
    fault("OwnOccasionCount \"" + countText + "\" in " + file +
          " is no count; no own occasions are read");
    return;
  }
  if (*count > countdown::kMaxOwnOccasions) {
    fault("OwnOccasionCount " + std::to_string(*count) + " in " + file + " is over " +
          std::to_string(countdown::kMaxOwnOccasions) + "; only the first " +
          std::to_string(countdown::kMaxOwnOccasions) + " are read");
    count = countdown::kMaxOwnOccasions;
  }
  bool lostTheChosen = false;
  for (std::size_t n = 1; n <= static_cast<std::size_t>(*count); ++n) {
    const countdown::ReadOwnOccasion read =
        countdown::ParseOwnOccasion({FormStorage1.ReadText(ValueName(n, "Name"), ""),
                                     FormStorage1.ReadText(ValueName(n, "Date"), ""),
                                     FormStorage1.ReadText(ValueName(n, "Time"), ""),
                                     FormStorage1.ReadText(ValueName(n, "Yearly"), "")});
    const bool checked = platform::EqualsIgnoreAsciiCase(
        FormStorage1.ReadText(ValueName(n, "Checked"), "False"), "True");
    // One bad entry costs only itself, and the loop goes on with the next number.
    if (!read.Occasion) {
      fault("OwnOccasion" + std::to_string(n) + " in " + file + " is skipped: " + read.Fault);
      lostTheChosen = lostTheChosen || checked;
      continue;
    }
    // The restore applies the checked occasion once all are read.
    AddOwnItem(*read.Occasion)->setChecked(checked);
  }
  // If the skipped entry was the chosen one, nothing may be checked now, and the caller would find
  // no occasion to apply. An item that is already checked keeps its place.
  if (lostTheChosen && FOccasionGroup->checkedAction() == nullptr) Christmas1->setChecked(true);
}

// Entries are numbered by their place in the list, so the numbers have no gaps after a removal.
// Reading stops at the count, so values with higher numbers are not read.
void TfrmVQCountdownClock::SaveOwnOccasions() {
  FormStorage1.WriteInt("OwnOccasionCount", static_cast<std::int32_t>(FOwnOccasions.size()));
  for (std::size_t i = 0; i < FOwnOccasions.size(); ++i) {
    const countdown::StoredOwnOccasion stored =
        countdown::StoreOwnOccasion(FOwnOccasions[i].Occasion);
    FormStorage1.WriteText(ValueName(i + 1, "Name"), stored.Name);
    FormStorage1.WriteText(ValueName(i + 1, "Date"), stored.Date);
    FormStorage1.WriteText(ValueName(i + 1, "Time"), stored.Time);
    FormStorage1.WriteText(ValueName(i + 1, "Yearly"), stored.Yearly);
    FormStorage1.WriteText(ValueName(i + 1, "Checked"),
                           FOwnOccasions[i].Item->isChecked() ? "True" : "False");
  }
}
