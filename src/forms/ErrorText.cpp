/*
 * Translates a message depth first, so that nested messages are already in the user's language
 * when they fill the outer pattern.
 */
#include "forms/ErrorText.h"

#include <QCoreApplication>
#include <string>
#include <vector>

QString ErrorText(const platform::Message& message) {
  // Without a pattern the text is returned untranslated and its arguments are ignored.
  if (message.pattern == nullptr) return QString::fromStdString(message.text);
  std::vector<std::string> arguments;
  for (const platform::Message& argument : message.arguments) {
    arguments.push_back(ErrorText(argument).toStdString());
  }
  const QString pattern = QCoreApplication::translate("Errors", message.pattern);
  return QString::fromStdString(platform::FilledPattern(pattern.toStdString(), arguments));
}
