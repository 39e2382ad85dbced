/*
 * Checks that the countdown ornament speaks each supported language in its menu, its accessible
 * texts, its error boxes and its --help, while what it stores and draws stays the same. A test
 * loads a catalogue by making a Translations object for a locale, and only then builds the form or
 * asks for the help, because the texts are compared under the catalogue loaded at that moment.
 * Tests of the form set a fixed clock, so the time left is known to the minute. Loops over
 * languages drop the form at the end of each pass and build a new one under the next catalogue.
 */
#include "program/Translations.h"

#include <QCoreApplication>
#include <QImage>
#include <fstream>
#include <sstream>

#include "../forms/SettingsFixture.h"
#include "program/CommandLine.h"

namespace {

using platform::EncodeDateTime;

// The catalogues built beside the program.
std::filesystem::path DataFolder() {
  // Translations is given this folder itself; the .qm files lie in its translations subfolder,
  // which the last test lists.
  return GLIMMER_PROGRAM_DIR;
}

class TranslationsTest : public SettingsFixture {
 protected:
  // 4 days, 5 hours, 30 minutes and 55 seconds before Christmas 2026.
  void SetUp() override {
    SettingsFixture::SetUp();
    // Set after the base class has run, so that this moment stays. The 55 seconds left over are
    // dropped, not rounded up: the tests expect 30 minutes, not 31.
    clock.now = EncodeDateTime({2026, 12, 20, 18, 29, 5, 0});
  }
  std::string Description() const { return form->Window.accessibleDescription().toStdString(); }
};

TEST_F(TranslationsTest, MenuTipAndDescriptionSpeakGerman) {
  // Must outlive the form's checks and come before CreateForm, or the menu would be filled with
  // the English texts.
  const program::Translations german(DataFolder(), QLocale(QLocale::German, QLocale::Germany));
  // Only this test sets the fixture's language, and it does so before the form is made; it is also
  // the one that looks for Comment[de] in the autostart entry.
  language = german.Language();
  EXPECT_EQ(language, "de");
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(form->Christmas1->text(), "Weihnachten – 25. Dezember 2026");
  EXPECT_EQ(form->ChristmasDecember2420071->text(), "Heiligabend – 24. Dezember 2026");
  EXPECT_EQ(form->DueDate1->title(), "Anlass");
  EXPECT_EQ(form->Settings1->title(), "Einstellungen");
  EXPECT_EQ(form->chbStartup->text(), "Beim Anmelden starten");
  EXPECT_EQ(form->Exit1->text(), "Beenden");
  EXPECT_EQ(form->GTooltipWnd->Title(), "Countdown");
  EXPECT_EQ(form->GTooltipWnd->accessibleName(), "Countdown");
  EXPECT_EQ(form->GTooltipWnd->accessibleDescription(), "Bis Weihnachten – 25. Dezember 2026");
  EXPECT_EQ(form->GTooltipWnd->Text(), "Bis Weihnachten – 25. Dezember 2026");
  EXPECT_EQ(form->Window.accessibleName(), "Glimmerpine");
  EXPECT_EQ(Description(),
            "Bis Weihnachten – 25. Dezember 2026: noch 4 Tage, 5 Stunden, 30 Minuten");
  // Qt's own texts, such as the buttons of the font dialog and the boxes.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  // The session's list of programs started at login shows the comment in German.
  EXPECT_NE(ReadFile(AutostartEntry())
                .find("\nComment=Holiday countdown ornament for the desktop\n"
                      "Comment[de]=Countdown-Schmuck für die Feiertage auf dem Desktop\n"),
            std::string::npos)
      << ReadFile(AutostartEntry());
}

// Each language names the occasions as its speakers do, and counts in its own plurals.
TEST_F(TranslationsTest, EveryLanguageHasItsOccasionsAndPlurals) {
  struct Case {
    const char* locale;
    const char* christmasEve;
    const char* julianChristmas;
    const char* description;  // 4 days, 5 hours, 30 minutes before Christmas
    const char* tip;          // the tip's title, which a screen reader names it by
  };
  // The numbers 4 and 5 matter: Polish, Russian and Ukrainian use different plural forms for them,
  // as in "4 dni" but "5 godzin", so one moment tries two forms of each language. The occasion may
  // also change its case inside the sentence: "Boże Narodzenie" becomes "Do Bożego Narodzenia".
  const Case cases[] = {
      {"de_DE", "Heiligabend – 24. Dezember 2026", "Orthodoxes Weihnachtsfest – 7. Januar 2027",
       "Bis Weihnachten – 25. Dezember 2026: noch 4 Tage, 5 Stunden, 30 Minuten", "Countdown"},
      {"fr_FR", "Veille de Noël – 24 décembre 2026", "Noël orthodoxe – 7 janvier 2027",
       "Jusqu'à Noël – 25 décembre 2026. Temps restant : 4 jours, 5 heures, 30 minutes",
       "Compte à rebours"},
      {"es_ES", "Nochebuena – 24 de diciembre de 2026", "Navidad ortodoxa – 7 de enero de 2027",
       "Hasta Navidad – 25 de diciembre de 2026. Tiempo restante: 4 días, 5 horas, 30 minutos",
       "Cuenta atrás"},
      {"it_IT", "Vigilia di Natale – 24 dicembre 2026", "Natale ortodosso – 7 gennaio 2027",
       "Fino a Natale – 25 dicembre 2026. Tempo rimasto: 4 giorni, 5 ore, 30 minuti",
       "Conto alla rovescia"},
      {"pl_PL", "Wigilia – 24 grudnia 2026", "Prawosławne Boże Narodzenie – 7 stycznia 2027",
       "Do Bożego Narodzenia – 25 grudnia 2026. Pozostało: 4 dni, 5 godzin, 30 minut",
       "Odliczanie"},
      {"pt_BR", "Véspera de Natal – 24 de dezembro de 2026",
       "Natal ortodoxo – 7 de janeiro de 2027",
       "Até o Natal – 25 de dezembro de 2026. Tempo restante: 4 dias, 5 horas, 30 minutos",
       "Contagem regressiva"},
      {"ru_RU", "Сочельник — 24 декабря 2026", "Православное Рождество — 7 января 2027",
       "До католического Рождества — 25 декабря 2026. Осталось: 4 дня, 5 часов, 30 минут",
       "Обратный отсчёт"},
      {"uk_UA", "Святвечір — 24 грудня 2026", "Різдво за юліанським календарем — 7 січня 2027",
       "До Різдва Христового — 25 грудня 2026. Залишилося: 4 дні, 5 годин, 30 хвилин",
       "Зворотний відлік"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const program::Translations translations(DataFolder(), QLocale(QString::fromLatin1(c.locale)));
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(form->ChristmasDecember2420071->text().toStdString(), c.christmasEve);
    EXPECT_EQ(form->ChristmasJanuary71->text().toStdString(), c.julianChristmas);
    EXPECT_EQ(Description(), c.description);
    EXPECT_EQ(form->GTooltipWnd->accessibleName().toStdString(), c.tip);
    // The form goes first, while its catalogue is still alive; the catalogue is destroyed as the
    // pass ends.
    form.reset();
  }
}

// The boxes speak the user's language, down to the problem inside the message; the names of
// files and folders stay as they are.
TEST_F(TranslationsTest, ErrorBoxesSpeakTheLanguage) {
  struct Case {
    const char* locale;
    const char* skinNowhere;   // before the folders it was looked for in
    const char* soundIsEmpty;  // around the file's name
  };
  const Case cases[] = {
      {"C", "There is no skin file \"white.png\" in ", "The sound file \"@\" is empty."},
      {"de_DE", "Die Design-Datei \"white.png\" gibt es nicht in ",
       "Die Klangdatei \"@\" ist leer."},
      {"ru_RU", "Файл оформления \"white.png\" не найден в ", "Звуковой файл \"@\" пуст."},
  };
  const std::filesystem::path sound = UserFolder() / "sounds" / "Bells.mp3";
  std::filesystem::create_directories(sound.parent_path());
  // Makes an empty file: the unnamed stream opens it and closes it at once. With parentheses in
  // place of the braces this would declare a new variable called sound and create nothing.
  std::ofstream{sound};
  // The settings below name a skin that does not exist, and white.png is removed as well, so the
  // box is expected to name white.png and not "gone".
  std::filesystem::remove(folder_ / "skins" / "white.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const program::Translations translations(DataFolder(), QLocale(QString::fromLatin1(c.locale)));
    const std::string folders = "\"" + (UserFolder() / "skins").string() + "\"";
    WriteSettings("sSkinName=gone\n");
    boxes.clear();
    CreateForm();
    form->SetVisible(true);
    ASSERT_EQ(boxes.size(), 1u);
    // A test for the beginning only: the message must start with the user's skins folder, and what
    // follows it is left open.
    EXPECT_EQ(boxes[0].rfind(c.skinNowhere + folders, 0), 0u) << boxes[0];

    // Emptied again so that the box about the sound is compared alone, without the one about the
    // skin.
    boxes.clear();
    form->FSoundName = "Bells";
    platform::RunHandler([this] { form->PlaySound(); });
    std::string empty = c.soundIsEmpty;
    // The @ gives way to the full path of Bells.mp3, since each language puts the name at a
    // different place. Every row needs an @: without one, find returns npos and replace throws.
    empty.replace(empty.find('@'), 1, sound.string());
    EXPECT_EQ(boxes, std::vector<std::string>{empty});
    form.reset();
  }
}

// Under C the texts stay as written; the English catalogue only adds the singulars.
TEST_F(TranslationsTest, EnglishCountsTheTimeLeftInWords) {
  const program::Translations english(DataFolder(), QLocale::c());
  EXPECT_EQ(english.Language(), "");
  struct Case {
    platform::TDateTime now;
    const char* description;
  };
  // Parts that are zero are left out, and a singular is needed for each unit. From 22:58:59 on the
  // 23rd to midnight before the 25th there are 1 day, 1 hour, 1 minute and 1 second; from midnight
  // on the 24th exactly 1 day; from 23:59:30 only 30 seconds, which is no whole minute.
  const Case cases[] = {
      {EncodeDateTime({2026, 12, 20, 18, 29, 5, 0}),
       "Till Christmas - December 25 2026: 4 days, 5 hours, 30 minutes left"},
      {EncodeDateTime({2026, 12, 23, 22, 58, 59, 0}),
       "Till Christmas - December 25 2026: 1 day, 1 hour, 1 minute left"},
      {EncodeDateTime({2026, 12, 24, 0, 0, 0, 0}), "Till Christmas - December 25 2026: 1 day left"},
      {EncodeDateTime({2026, 12, 24, 23, 59, 30, 0}),
       "Till Christmas - December 25 2026: less than a minute left"},
  };
  for (const Case& c : cases) {
    clock.now = c.now;
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(form->Christmas1->text(), "Christmas - December 25 2026");
    EXPECT_EQ(form->Settings1->title(), "Settings");
    EXPECT_EQ(Description(), c.description);
    form.reset();
  }
}

// The description follows the minutes left and the occasion, not every second.
TEST_F(TranslationsTest, TheDescriptionChangesWithTheMinuteOrTheOccasion) {
  const program::Translations english(DataFolder(), QLocale::c());
  clock.now = EncodeDateTime({2026, 12, 20, 18, 29, 58, 0});
  CreateForm();
  form->SetVisible(true);
  const std::string first = Description();
  EXPECT_EQ(first, "Till Christmas - December 25 2026: 4 days, 5 hours, 30 minutes left");
  int changes = 0;
  std::string last = first;
  // Calls the timer's handler directly, so no real time passes, and compares with the text seen at
  // the previous tick.
  auto tick = [&](platform::TDateTime now) {
    clock.now = now;
    form->tmrRefreshTimer();
    if (Description() != last) ++changes;
    last = Description();
  };
  // From 2 seconds to 1 second above 5 hours 30 minutes: the whole minutes stay at 30, so the text
  // must not change.
  tick(EncodeDateTime({2026, 12, 20, 18, 29, 59, 0}));
  EXPECT_EQ(changes, 0);
  // The last field is 1 because at 18:30:00 sharp exactly 30 minutes would still be left; just
  // past it, only 29 whole ones are.
  tick(EncodeDateTime({2026, 12, 20, 18, 30, 0, 1}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(last, "Till Christmas - December 25 2026: 4 days, 5 hours, 29 minutes left");
  // No tick follows: choosing another occasion must renew the description by itself.
  form->NewYear1->trigger();
  EXPECT_EQ(Description(), "Till New Year - January 1 2027: 11 days, 5 hours, 29 minutes left");
}

// What is stored and what is drawn carry no language: the settings file and the frame are the
// same byte for byte under every catalogue.
TEST_F(TranslationsTest, SettingsAndFrameAreTheSameInEveryLanguage) {
  std::string englishSettings;
  QImage englishFrame;
  // C has to come first, as the first pass supplies what the others are compared with.
  for (const char* locale : {"C", "de_DE", "ru_RU", "uk_UA", "pl_PL", "pt_BR"}) {
    SCOPED_TRACE(locale);
    // Without this, a pass would start from the settings the previous language left behind.
    std::filesystem::remove(SettingsFile());
    const program::Translations translations(DataFolder(), QLocale(QString::fromLatin1(locale)));
    CreateForm();
    form->SetVisible(true);
    form->ChristmasJanuary71->trigger();
    const auto frame = form->ComposeCountdownFrame(1);
    const QImage pixels(frame->Bits(), frame->Width(), frame->Height(),
                        QImage::Format_ARGB32_Premultiplied);
    form->SetVisible(false);
    const std::string settings = ReadFile(SettingsFile());
    if (englishSettings.empty()) {
      englishSettings = settings;
      // The QImage above only borrows the frame's memory, which is gone after this pass, so the
      // picture kept for later needs a deep copy.
      englishFrame = pixels.copy();
    }
    EXPECT_EQ(settings, englishSettings);
    EXPECT_TRUE(pixels == englishFrame);
    form.reset();
  }
  // Shows that the files compared did hold the chosen occasion and were not merely all empty.
  EXPECT_NE(englishSettings.find("ChristmasJanuary71"), std::string::npos);
}

std::vector<std::string> OptionLines(const std::string& help) {
  std::vector<std::string> lines;
  std::istringstream text(help);
  for (std::string line; std::getline(text, line);) {
    // Takes lines indented by two spaces before a dash, or by six before a long option.
    // Continuation lines are left out, so a translation may wrap its explanations differently.
    if (line.rfind("  -", 0) == 0 || line.rfind("      --", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(TranslatedHelp, KeepsTheOptionsAndTheirColumns) {
  // Taken before the German catalogue is loaded, as HelpText has no parameter for the language.
  const std::string english = program::HelpText();
  const program::Translations german(DataFolder(), QLocale(QLocale::German, QLocale::Germany));
  const std::string translated = program::HelpText();
  EXPECT_EQ(translated.rfind("Aufruf: glimmerpine [OPTION]…\n", 0), 0u) << translated;
  EXPECT_NE(translated.find("diese Hilfe anzeigen und beenden"), std::string::npos);
  // Each option line keeps its option and column; only its explanation is translated.
  const auto before = OptionLines(english), after = OptionLines(translated);
  ASSERT_EQ(before.size(), after.size());
  // With no option lines found, the loop below would pass without checking anything.
  ASSERT_FALSE(before.empty());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Finds the column where the explanation starts. The search begins at 6, past either indent,
    // and stops at the first double space, which ends the option; the next character that is not a
    // space opens the explanation.
    const std::size_t explanation = before[i].find_first_not_of(' ', before[i].find("  ", 6));
    EXPECT_EQ(after[i].substr(0, explanation), before[i].substr(0, explanation));
    EXPECT_NE(after[i], before[i]);
  }
}

// Every line of --help fits a terminal of 80 columns, in English and in each catalogue's
// language, and each catalogue gives its own words.
TEST(TranslatedHelp, FitsEightyColumnsInEveryLanguage) {
  const std::string english = program::HelpText();
  std::vector<std::string> locales = {"C"};
  for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "translations")) {
    const std::string name = file.path().stem().string();  // glimmerpine_pt_BR
    if (file.path().extension() == ".qm" && name != "glimmerpine_en") {
      // Cuts at the first underscore, so that glimmerpine_pt_BR gives pt_BR and not BR.
      locales.push_back(name.substr(name.find('_') + 1));
    }
  }
  // C and eight catalogues besides the English one; adding a language means raising this number.
  ASSERT_EQ(locales.size(), 9u);
  for (const std::string& locale : locales) {
    SCOPED_TRACE(locale);
    const program::Translations translations(DataFolder(), QLocale(QString::fromStdString(locale)));
    const std::string help = program::HelpText();
    if (locale != "C") {
      EXPECT_NE(help, english);
    }
    std::istringstream text(help);
    for (std::string line; std::getline(text, line);) {
      // Counted as a QString because std::string counts bytes, and a Cyrillic letter takes two of
      // them in UTF-8.
      EXPECT_LE(QString::fromStdString(line).size(), 80) << line;
    }
  }
}

}  // namespace
