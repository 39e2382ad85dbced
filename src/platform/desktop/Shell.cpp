#include "platform/desktop/Shell.h"

#include <QCoreApplication>
#include <QProcess>

namespace platform {

// QUrl would normalise the encoding (%31 back to 1); the opener gets the bytes as built.
void OpenUrl(const std::string& encodedUrl) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(encodedUrl)});
}

std::filesystem::path ProgramPath() {
  return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace platform
