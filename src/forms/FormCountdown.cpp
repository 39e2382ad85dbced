// The chosen occasion: its due date and the tip that names it.
#include "countdown/Countdown.h"
#include "forms/uFrmVQCountdownClock.h"

namespace {

constexpr platform::TColor kTipBackground = 0xFF0000;  // blue
constexpr platform::TColor kTipText = 0x800000;        // navy
constexpr int kTipMaxChars = 256;

}  // namespace

void TfrmVQCountdownClock::DueDateClick(QAction* sender) {
  GTooltipText = countdown::TooltipText(sender->text().toStdString());
  CreateCountdownTip(QStringLiteral("Countdown"),
                     QString::fromStdString(GTooltipText).left(kTipMaxChars), kTipBackground,
                     kTipText);
  if (const auto due = countdown::DueDateForTag(sender->data().toInt(), env_.Clock->Now())) {
    FDueDate = *due;
  }
}

void TfrmVQCountdownClock::CreateCountdownTip(const QString& title, const QString& text,
                                              platform::TColor background,
                                              platform::TColor textColour) {
  GTooltipWnd.reset();
  GTooltipWnd =
      std::make_unique<platform::CountdownTip>(&Window, title, text, background, textColour);
  if (Window.isVisible() && Window.underMouse()) GTooltipWnd->PointerEntered();
}
