#include "platform/desktop/MessageBox.h"

#include <QMessageBox>
#include <exception>
#include <iostream>

namespace platform {
namespace {

MessageBoxSink& Sink() {
  static MessageBoxSink sink;
  return sink;
}

}  // namespace

void RedirectMessageBoxes(MessageBoxSink sink) {
  Sink() = std::move(sink);
}

QString ErrorBoxText(const QString& text) {
  if (!text.isEmpty() && text.back() > QChar('.')) return text + '.';
  return text;
}

void ShowErrorBox(const QString& text) {
  if (Sink()) return Sink()(ErrorBoxText(text), true);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Glimmerpine"), ErrorBoxText(text),
                  QMessageBox::Ok);
  box.exec();
}

void ShowMessage(const QString& text) {
  if (Sink()) return Sink()(text, false);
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
    std::cerr << "glimmerpine: " << ErrorBoxText(QString::fromUtf8(e.what())).toStdString()
              << std::endl;
  }
}

}  // namespace platform
