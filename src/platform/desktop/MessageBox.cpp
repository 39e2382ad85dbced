#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <exception>
#include <iostream>

namespace platform {
namespace {

MessageBoxSink& Sink() {
  static MessageBoxSink sink;
  return sink;
}

bool gEnding = false;

void ToStandardError(const QString& text) {
  std::cerr << "glimmerpine: " << text.toStdString() << std::endl;
}

}  // namespace

void RedirectMessageBoxes(MessageBoxSink sink) {
  Sink() = std::move(sink);
}

void EndModalLoops() {
  gEnding = true;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
      dialog->reject();
    }
  }
}

QString ErrorBoxText(const QString& text) {
  if (!text.isEmpty() && text.back() > QChar('.')) return text + '.';
  return text;
}

void ShowErrorBox(const QString& text) {
  if (Sink()) return Sink()(ErrorBoxText(text), true);
  if (gEnding) return ToStandardError(ErrorBoxText(text));
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Glimmerpine"), ErrorBoxText(text),
                  QMessageBox::Ok);
  box.exec();
}

void ShowMessage(const QString& text) {
  if (Sink()) return Sink()(text, false);
  if (gEnding) return ToStandardError(text);
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Glimmerpine"), text, QMessageBox::Ok);
  box.exec();
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowErrorBox(QString::fromUtf8(e.what()));
  }
}

void RunHandlerWithoutScreen(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ToStandardError(ErrorBoxText(QString::fromUtf8(e.what())));
  }
}

}  // namespace platform
