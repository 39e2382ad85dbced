#include "platform/desktop/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace platform {

// QUrl would normalise the encoding (%31 back to 1); the opener gets the bytes as built.
void OpenUrl(const std::string& encodedUrl) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(encodedUrl)});
}

void OpenFolder(const std::filesystem::path& folder) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {QFile::decodeName(folder.c_str())});
}

std::filesystem::path ProgramPath() {
  return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace platform
