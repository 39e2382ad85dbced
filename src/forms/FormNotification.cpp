// A desktop notification at the chosen occasion's due moment.
#include "forms/uFrmVQCountdownClock.h"

// Runs on every tick, shown or hidden (then at each turn of the minute, which is when own
// occasions fall; the four fall at midnight).
void TfrmVQCountdownClock::NotifyTest() {
  const platform::TDateTime now = env_.Clock->Now();
  const bool came = FNotifyTestedTo < FDueDate && FDueDate <= now;
  FNotifyTestedTo = now;
  if (!came || FNotifyText.isEmpty() || !NotifyOnTheDay1->isChecked()) return;
  // A clock set back and forward again passes the moment twice; it is notified once.
  const std::pair<QString, platform::TDateTime> moment{FNotifyText, FDueDate};
  if (std::find(FNotified.begin(), FNotified.end(), moment) != FNotified.end()) return;
  FNotified.push_back(moment);
  if (env_.Notify) env_.Notify(FNotifyText);
}
