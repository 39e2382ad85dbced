#pragma once
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <string>

namespace program {

// The texts in the user's language while this lives: the program's own catalogue from the data
// folder's translations/, and Qt's own for the texts of its dialogs and boxes. Under C and
// English locales the program's texts stay as written, with English plurals ("1 day").
// Needs the application object.
class Translations {
 public:
  explicit Translations(const std::filesystem::path& dataFolder,
                        const QLocale& locale = QLocale::system());
  ~Translations();
  // The language of the program's catalogue as a locale key ("de", "pt_BR"); empty for English.
  std::string Language() const;
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator own_, qt_;
};

}  // namespace program
