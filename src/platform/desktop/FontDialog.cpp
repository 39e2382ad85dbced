#include "platform/desktop/FontDialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/graphics/Text.h"

namespace platform {
namespace {

QColor ToQColor(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
TColor FromQColor(const QColor& c) {
  return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue()));
}

void ShowColour(QPushButton& button, const QColor& colour) {
  QPixmap swatch(24, 14);
  swatch.fill(colour);
  button.setIcon(QIcon(swatch));
}

}  // namespace

bool ChooseFont(Font& font, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Font"));
  auto* layout = new QVBoxLayout(&dialog);

  QFont initial = ToQFont(font);
  // Without the style name taken from the matched font, the dialog may preselect an oblique style.
  initial.setStyleName(QFontInfo(initial).styleName());
  auto* fonts = new QFontDialog(initial, &dialog);
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts->setWindowFlags(Qt::Widget);
  layout->addWidget(fonts);

  QColor colour = ToQColor(font.Color);
  auto* colourButton = new QPushButton(QStringLiteral("&Colour..."), &dialog);
  ShowColour(*colourButton, colour);
  QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
    const QColor chosen = QColorDialog::getColor(colour, &dialog, QStringLiteral("Colour"));
    if (!chosen.isValid()) return;
    colour = chosen;
    ShowColour(*colourButton, colour);
  });
  layout->addWidget(colourButton, 0, Qt::AlignLeft);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return false;
  const QFont chosen = fonts->currentFont();
  Font result;
  // A substituted face keeps its stored name while the user leaves it as it was.
  result.Name = chosen.family() == initial.family() ? font.Name : chosen.family().toStdString();
  result.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
  result.Color = FromQColor(colour);
  result.Style = (chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0) |
                 (chosen.underline() ? fsUnderline : 0) | (chosen.strikeOut() ? fsStrikeOut : 0);
  font = result;
  return true;
}

}  // namespace platform
