#pragma once
#include <QLocale>
#include <QTranslator>
#include <filesystem>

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
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator own_, qt_;
};

}  // namespace program
