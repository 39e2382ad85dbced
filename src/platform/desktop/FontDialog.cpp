#include "platform/desktop/FontDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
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

// A framed swatch on the button, so that a colour like the button's own still shows, and the
// chooser's sample written in the colour on a background it stands out from.
void ShowColour(QPushButton& button, QLineEdit* sample, const QColor& colour) {
  QPixmap swatch(24, 14);
  swatch.fill(colour);
  QPainter painter(&swatch);
  painter.setPen(button.palette().color(QPalette::ButtonText));
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  painter.end();
  button.setIcon(QIcon(swatch));

  if (sample == nullptr) return;
  QPalette palette = sample->palette();
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::Base, colour.lightness() > 127 ? Qt::black : Qt::white);
  sample->setPalette(palette);
}

// The style of a face that the font matcher picks for the given font's slant and weight.
QString NearestStyle(const QString& family, const QFont& font) {
  QFont wanted(family);
  wanted.setWeight(font.weight());
  wanted.setStyle(font.style());
  return QFontInfo(wanted).styleName();
}

// The chooser's sample line: the one text field inside a group box.
QLineEdit* SampleOf(const QFontDialog& chooser) {
  for (QLineEdit* edit : chooser.findChildren<QLineEdit*>()) {
    if (qobject_cast<QGroupBox*>(edit->parentWidget()) != nullptr) return edit;
  }
  return nullptr;
}

}  // namespace

bool ChooseFont(Font& font, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("FontDialog", "Font"));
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
  // Moving to a face that lacks the current style name, the chooser takes the face's first style,
  // which may be oblique; take the one nearest the slant and weight chosen so far instead.
  QObject::connect(fonts, &QFontDialog::currentFontChanged, fonts,
                   [fonts, last = fonts->currentFont()](const QFont& now) mutable {
                     const bool newFace = now.family() != last.family();
                     const QFont before = last;
                     last = now;
                     if (!newFace) return;
                     const QString style = NearestStyle(now.family(), before);
                     if (style.isEmpty() || style == now.styleName()) return;
                     QFont kept = now;
                     kept.setStyleName(style);
                     fonts->setCurrentFont(kept);
                   });

  QColor colour = ToQColor(font.Color);
  auto* colourButton =
      new QPushButton(QCoreApplication::translate("FontDialog", "&Colour..."), &dialog);
  QLineEdit* sample = SampleOf(*fonts);
  ShowColour(*colourButton, sample, colour);
  QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
    const QColor chosen = QColorDialog::getColor(
        colour, &dialog, QCoreApplication::translate("FontDialog", "Colour"));
    if (!chosen.isValid()) return;
    colour = chosen;
    ShowColour(*colourButton, sample, colour);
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
