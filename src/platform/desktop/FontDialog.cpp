#include "platform/desktop/FontDialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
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

// The chooser swallows Return in its text fields (it has no default button of its own while its
// buttons are hidden); there it confirms the whole dialog, as it does in its lists.
class ReturnAccepts : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = key->modifiers() == Qt::NoModifier ||
                       (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
    if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
    static_cast<QDialog*>(watched)->accept();
    return true;
  }
};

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
  // The chooser is a dialog of its own: Escape, or Return in its lists, would close only the
  // chooser and leave an empty frame. Its verdict is the whole dialog's.
  QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
  QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);
  fonts->installEventFilter(new ReturnAccepts(fonts));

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
