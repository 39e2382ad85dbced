/*
 * Shows errors and messages in modal boxes and turns exceptions that escape a handler into error
 * texts. ShowErrorBox and ShowMessage try the sink first, then standard error once the program is
 * ending, and only then a box that blocks until it is answered. The sink, owner, translator and
 * ending flag are shared by the whole process.
 */
#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <exception>
#include <iostream>

#include "platform/desktop/OwnedWindow.h"

namespace platform {
namespace {

MessageBoxSink& Sink() {
  static MessageBoxSink sink;
  return sink;
}

// Reads as null once the owner is destroyed, so a late box gets no dangling pointer.
QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

void Show(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QStringLiteral("Glimmerpine"), text, QMessageBox::Ok);
  BelongTo(box, Owner());
  box.exec();
}

bool gEnding = false;

QString English(const Message& message) {
  return QString::fromStdString(message.English());
}

MessageTranslator gTranslate = English;

QString Translated(const std::exception& error) {
  return gTranslate(MessageOf(error));
}

void ToStandardError(const QString& text) {
  std::cerr << "glimmerpine: " << text.toStdString() << std::endl;
}

}  // namespace

void RedirectMessageBoxes(MessageBoxSink sink) {
  Sink() = std::move(sink);
}

void EndModalLoops() {
  // Set before the dialogs close: code that resumes after a closed box may report again, and must
  // not open another.
  gEnding = true;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
      dialog->reject();
    }
  }
}

QString ErrorBoxText(const QString& text) {
  // "Disk full" gains a full stop, while "Failed!" stays, since "!" sorts before ".".
  if (!text.isEmpty() && text.back() > QChar('.')) return text + '.';
  return text;
}

void ShowErrorBox(const QString& text) {
  if (Sink()) return Sink()(ErrorBoxText(text), true);
  if (gEnding) return ToStandardError(ErrorBoxText(text));
  Show(QMessageBox::Critical, ErrorBoxText(text));
}

void ShowMessage(const QString& text) {
  if (Sink()) return Sink()(text, false);
  if (gEnding) return ToStandardError(text);
  Show(QMessageBox::NoIcon, text);
}

void SetMessageBoxOwner(QWidget* owner) {
  Owner() = owner;
}

void SetMessageTranslator(MessageTranslator translate) {
  gTranslate = translate;
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowErrorBox(Translated(e));
  }
}

void RunHandlerWithoutScreen(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ToStandardError(ErrorBoxText(Translated(e)));
  }
}

}  // namespace platform
