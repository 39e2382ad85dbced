/*
 * Loads the program's and Qt's catalogues for a locale and keeps them installed in the application
 * until the object goes.
 */
#include "program/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace program {

Translations::Translations(const std::filesystem::path& dataFolder, const QLocale& locale) {
  const QString folder = QString::fromStdString((dataFolder / "translations").string());
  // The C locale asks for the texts as written: only the English plurals apply, whatever
  // LANGUAGE says.
  const bool written = locale.language() == QLocale::C;
  // The English catalogue is the fallback when the locale has none, because the plural forms come
  // from a catalogue even where the texts stay as written.
  if ((!written && own_.load(locale, QStringLiteral("glimmerpine"), QStringLiteral("_"), folder)) ||
      own_.load(QStringLiteral("glimmerpine_en"), folder)) {
    QCoreApplication::installTranslator(&own_);
  }
  if (!written && qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

// Read from the catalogue that was loaded, not from the locale, so a language without a catalogue
// also gives an empty string.
std::string Translations::Language() const {
  const QString language = own_.language();
  return language == QStringLiteral("en") ? std::string() : language.toStdString();
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&own_);
}

}  // namespace program
