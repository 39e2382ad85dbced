#include "platform/desktop/MessageBox.h"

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

QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

void Show(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QStringLiteral("Glimmerpine"), text, QMessageBox::Ok);
  BelongTo(box, Owner());
  box.exec();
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
  Show(QMessageBox::Critical, ErrorBoxText(text));
}

void ShowMessage(const QString& text) {
  if (Sink()) return Sink()(text, false);
  Show(QMessageBox::NoIcon, text);
}

void SetMessageBoxOwner(QWidget* owner) {
  Owner() = owner;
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
