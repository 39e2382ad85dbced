#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include "SettingsFixture.h"

namespace {

using platform::EncodeDate;

class SettingsTest : public SettingsFixture {};

TEST_F(SettingsTest, FirstShowWithoutSettingsGivesTheDefaultsAndRegistersAutostart) {
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(form->Font, (platform::Font{"DS-Digital", 16, 16777215, 0}));
  EXPECT_EQ(form->FSkinName, "nice4");
  EXPECT_EQ(form->FSoundName, "JingleBells");
  EXPECT_TRUE(form->Christmas1->isChecked());
  EXPECT_EQ(form->FDueDate, EncodeDate(2026, 12, 25));
  EXPECT_EQ(form->Left, 366);
  EXPECT_EQ(form->Top, 216);
  EXPECT_NE(
      ReadFile(AutostartEntry()).find("\nExec=\"" + (folder_ / "glimmerpine").string() + "\"\n"),
      std::string::npos)
      << ReadFile(AutostartEntry());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsTest, HidingWritesItsValuesInTheirOrder) {
  CreateForm();
  form->SetVisible(true);
  form->NewYear1->trigger();
  form->SetVisible(false);
  std::vector<std::string> names;
  for (const auto& [name, value] : Saved()) names.push_back(name);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const std::string screenText =
      "(" + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + ")";
  EXPECT_EQ(names, (std::vector<std::string>{"FormVersion",
                                             "Flags",
                                             "ShowCmd",
                                             "PixelsPerInch",
                                             "MinMaxPos" + screenText,
                                             "MinMaxPos",
                                             "NormPos" + screenText,
                                             "NormPos",
                                             "Visible",
                                             "chbStartup_Checked",
                                             "DisplayShadow1_Checked",
                                             "OnTop1_Checked",
                                             "ShowHide1_Checked",
                                             "EveryHalfHour1_Checked",
                                             "EveryHour1_Checked",
                                             "Never1_Checked",
                                             "ShowRandomStars1_Checked",
                                             "Christmas1_Checked",
                                             "ChristmasJanuary71_Checked",
                                             "NewYear1_Checked",
                                             "ChristmasDecember2420071_Checked",
                                             "NotifyOnTheDay1_Checked",
                                             "LockPosition1_Checked",
                                             "foundPlace",
                                             "SelectedWeather",
                                             "sSkinName",
                                             "sSoundName",
                                             "FontName",
                                             "FontSize",
                                             "FontColor",
                                             "FontStyle",
                                             "OwnOccasionCount",
                                             "SizePercent",
                                             "ChimeVolume"}));
  EXPECT_EQ(SavedValue("Visible"), "0");
  EXPECT_EQ(SavedValue("ShowHide1_Checked"), "False");
  EXPECT_EQ(SavedValue("NewYear1_Checked"), "True");
  EXPECT_EQ(SavedValue("Christmas1_Checked"), "False");
  EXPECT_EQ(SavedValue("FontColor"), "16777215");
}

// What a restore makes of stored values, in the order the restore applies them.
TEST_F(SettingsTest, RestoreOrderAndValueRules) {
  struct Case {
    std::string stored;
    platform::TDateTime dueDate;
    int fontSize, fontStyle;
    std::string skin;
  };
  const Case cases[] = {
      // Two occasions stored checked: the later one in the stored list stays checked.
      {"Christmas1_Checked=True\nNewYear1_Checked=True\n", EncodeDate(2027, 1, 1), 16, 0, "nice4"},
      {"Christmas1_Checked=False\nChristmasDecember2420071_Checked=True\n",
       EncodeDate(2026, 12, 24), 16, 0, "nice4"},
      // Marks other than True or False change nothing.
      {"Christmas1_Checked=yes\nNewYear1_Checked=1\n", EncodeDate(2026, 12, 25), 16, 0, "nice4"},
      // Style bits: 5 is bold and underline; only the low eight bits count.
      {"FontStyle=5\n", EncodeDate(2026, 12, 25), 16, platform::fsBold | platform::fsUnderline,
       "nice4"},
      {"FontStyle=261\nFontSize=512\n", EncodeDate(2026, 12, 25), 512, 5, "nice4"},
      // Sizes no font has, and words for numbers, give the defaults; a missing skin gives white.
      {"FontSize=2000\nFontStyle=bold\nsSkinName=gone\n", EncodeDate(2026, 12, 25), 16, 0, "white"},
      {"FontSize=0\n", EncodeDate(2026, 12, 25), 16, 0, "nice4"},
      {"FontSize=-3\n", EncodeDate(2026, 12, 25), 16, 0, "nice4"},
      {"FontSize=24\nsSkinName=white\n", EncodeDate(2026, 12, 25), 24, 0, "white"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteSettings(c.stored);
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(form->FDueDate, c.dueDate);
    EXPECT_EQ(form->Font.Size, c.fontSize);
    EXPECT_EQ(form->Font.Style, c.fontStyle);
    EXPECT_EQ(form->FSkinName, c.skin);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    form.reset();
  }
}

TEST_F(SettingsTest, FailingAutostartIsReportedAndTheRestoreGoesOn) {
  std::filesystem::create_directories(folder_ / "xdg");
  std::ofstream(folder_ / "xdg" / "autostart") << "a file where the folder should be";
  WriteSettings("NewYear1_Checked=True\nChristmas1_Checked=False\nFontSize=20\n");
  CreateForm();
  form->SetVisible(true);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("Failed to set data for 'glimmerpine'", 0), 0u) << boxes[0];
  EXPECT_EQ(form->FDueDate, EncodeDate(2027, 1, 1));
  EXPECT_EQ(form->Font.Size, 20);
}

TEST_F(SettingsTest, UnreadableSettingsAreReportedAndTheDefaultsApplied) {
  std::filesystem::create_directories(SettingsFile());
  CreateForm();
  form->SetVisible(true);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Cannot read settings from \"" + SettingsFile().string() + "\": it is a directory.")
      << boxes[0];
  EXPECT_EQ(form->FDueDate, EncodeDate(2026, 12, 25));
  EXPECT_EQ(form->Font, (platform::Font{"DS-Digital", 16, 16777215, 0}));
  form->SetVisible(false);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].rfind("Settings not saved. Cannot read settings", 0), 0u) << boxes[1];
  EXPECT_TRUE(std::filesystem::is_directory(SettingsFile()));
}

TEST_F(SettingsTest, ChoicesMadeWhileHiddenSurviveTheNextShow) {
  WriteSkin("snow", 30, 30, QColor(0, 0, 255, 255));
  CreateForm();
  form->SetVisible(true);
  form->SetVisible(false);
  ASSERT_TRUE(std::filesystem::exists(AutostartEntry()));

  form->PopupMenu1Popup();
  Item(form->Skins1, "snow")->trigger();
  form->chbStartup->trigger();
  form->ChristmasJanuary71->trigger();
  form->SetVisible(true);
  EXPECT_EQ(form->FSkinName, "snow");
  EXPECT_FALSE(form->chbStartup->isChecked());
  EXPECT_FALSE(std::filesystem::exists(AutostartEntry()));
  EXPECT_EQ(form->FDueDate, EncodeDate(2027, 1, 7));
  EXPECT_TRUE(boxes.empty());
}

// Lock, size and volume: chosen in the menu (also while hidden), saved, and restored by the next
// program; values the menu does not offer restore the defaults, and a file without them too.
TEST_F(SettingsTest, LockSizeAndVolumeSurviveARestart) {
  CreateForm();
  form->SetVisible(true);
  form->SetVisible(false);
  form->LockPosition1->trigger();
  Item(form->Size1, "200 %")->trigger();
  Item(form->Volume1, "Loud")->trigger();
  form.reset();
  EXPECT_EQ(SavedValue("LockPosition1_Checked"), "True");
  EXPECT_EQ(SavedValue("SizePercent"), "200");
  EXPECT_EQ(SavedValue("ChimeVolume"), "Loud");

  struct Case {
    std::string stored;
    bool locked;
    int size;
    const char* volume;
  } const cases[] = {
      {"LockPosition1_Checked=True\nSizePercent=200\nChimeVolume=Loud\n", true, 200, "Loud"},
      {"SizePercent=75\nChimeVolume=Quiet\n", false, 75, "Quiet"},
      {"SizePercent=150\nChimeVolume=Normal\n", false, 150, "Normal"},
      {"", false, 100, "Normal"},
      {"SizePercent=130\nChimeVolume=loud\n", false, 100, "Normal"},
      {"SizePercent=big\nChimeVolume=\n", false, 100, "Normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteSettings(c.stored);
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(form->LockPosition1->isChecked(), c.locked);
    EXPECT_EQ(form->SizePercent(), c.size);
    EXPECT_EQ(form->Volumes->checkedAction()->text(), c.volume);
    EXPECT_EQ(form->Sizes->checkedAction()->text(), QString::number(c.size) + " %");
    form->SetVisible(false);
    EXPECT_EQ(SavedValue("SizePercent"), std::to_string(c.size));
    EXPECT_EQ(SavedValue("ChimeVolume"), c.volume);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    form.reset();
  }
}

// A stored skin or sound name leads to a file directly in its folder or to none: names that
// would reach elsewhere are names of nothing, even where a file lies at the end of the path.
TEST_F(SettingsTest, StoredNamesNeverLeaveTheirFolders) {
  const auto outside = folder_ / "outside";
  std::filesystem::create_directories(outside);
  WritePng(outside / "evil.png", 33, 33, QColor(0, 255, 0, 255));
  std::filesystem::create_directories(folder_ / "skins" / "sub");
  WriteSkin("sub/nested", 34, 34, QColor(0, 255, 0, 255));
  WriteSkin(".", 35, 35, QColor(0, 255, 0, 255));   // skins/..png
  WriteSkin("..", 36, 36, QColor(0, 255, 0, 255));  // skins/...png
  WritePng(folder_ / "skins" / "nice4", 37, 37, QColor(0, 255, 0, 255));
  const auto sound = std::filesystem::path(GLIMMER_PROGRAM_DIR) / "sounds" / "JingleBells.mp3";
  std::filesystem::copy_file(sound, outside / "evil.mp3");

  const std::string names[] = {
      (outside / "evil").string(),   "../outside/evil", "sub/nested", ".", "..",
      std::string("nice4\0evil", 10)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    WriteSettings("sSkinName=" + name + "\nsSoundName=" + name + "\nEveryHour1_Checked=True\n");
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(form->FSkinName, "white");
    EXPECT_EQ(form->FSkinBitmap->Width(), 120);
    boxes.clear();
    platform::RunHandler([this] { form->PlaySound(); });
    EXPECT_FALSE(form->MediaPlayer1.IsOpen());
    EXPECT_EQ(boxes.size(), 1u);
    form.reset();
  }
}

// Blanks around "=" are no part of the name or value; values of no meaning to the program go
// back to the file byte for byte.
TEST_F(SettingsTest, BlanksAroundValuesAndUnknownValuesSurviveASave) {
  WriteSkin("wreath", 40, 40, QColor(0, 128, 0, 255));
  WriteSettings("sSkinName = wreath\nFontSize =  20\nTempPath=C:\\temp\\new\\x\n");
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(form->FSkinName, "wreath");
  EXPECT_EQ(form->Font.Size, 20);
  form->SetVisible(false);
  EXPECT_EQ(SavedValue("sSkinName"), "wreath");
  EXPECT_NE(ReadFile(SettingsFile()).find("\nTempPath=C:\\temp\\new\\x\n"), std::string::npos)
      << ReadFile(SettingsFile());
}

// A place stored on a larger screen is judged by the first frame the restore draws: a skin
// taller than the window's size before any frame must still show whole, countdown included,
// and the place it was moved to is the one saved.
TEST_F(SettingsTest, OrnamentStoredOffScreenShowsWholeAndThatPlaceIsSaved) {
  WriteSkin("nice4", 200, 420, QColor(200, 30, 30, 255));
  WriteSettings("NormPos=2106,941,2502,1294\n");
  CreateForm();
  form->SetVisible(true);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QRegion shown;
  for (const QRect& r : form->Window.ShapeRects()) shown += r;
  const QRect box = shown.boundingRect().translated(form->Left, form->Top);
  EXPECT_GT(box.height(), 420);
  EXPECT_TRUE(area.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x"
                                  << box.height();
  EXPECT_EQ(form->Window.Place(), QPoint(form->Left, form->Top));

  form->SetVisible(false);
  EXPECT_EQ(SavedValue("NormPos").rfind(
                std::to_string(form->Left) + "," + std::to_string(form->Top) + ",", 0),
            0u)
      << SavedValue("NormPos");
}

// A skin or sound name goes from the folder listing through the menu into the settings file and
// back as the bytes it is: bytes that are not UTF-8 (shown as U+FFFD), blanks at either end.
TEST_F(SettingsTest, NamesKeepTheirBytesFromTheMenuToTheFileAndBack) {
  struct Case {
    std::string name;
    std::string stored;  // as the settings file holds it
  };
  const Case cases[] = {
      {"\xff\xfe", "\xff\xfe"}, {" snow ", "\\x20snow\\x20"}, {"\tlast\\", "\\x09last\\\\"}};
  const auto sound = std::filesystem::path(GLIMMER_PROGRAM_DIR) / "sounds" / "JingleBells.mp3";
  int width = 41;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Written under a plain name first: the picture writer takes its path as text.
    WriteSkin("plain", width, 20, QColor(0, 90, 0, 255));
    std::filesystem::rename(folder_ / "skins" / "plain.png", folder_ / "skins" / (c.name + ".png"));
    std::filesystem::copy_file(sound, folder_ / "sounds" / (c.name + ".mp3"));
    CreateForm();
    form->SetVisible(true);
    form->PopupMenu1Popup();
    auto item = [&](QMenu* menu) -> QAction* {
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && FileItemName(*action) == c.name) return action;
      }
      return nullptr;
    };
    QAction* skin = item(form->Skins1);
    QAction* chime = item(form->Sounds1);
    ASSERT_TRUE(skin && chime);
    EXPECT_EQ(skin->text(), QString::fromUtf8(c.name.data(), c.name.size()));
    skin->trigger();
    chime->trigger();
    EXPECT_EQ(form->FSkinName, c.name);
    EXPECT_EQ(form->FSkinBitmap->Width(), width);
    EXPECT_EQ(form->FSoundName, c.name);
    EXPECT_TRUE(form->MediaPlayer1.IsOpen());
    form->SetVisible(false);
    EXPECT_EQ(SavedValue("sSkinName"), c.stored);
    EXPECT_EQ(SavedValue("sSoundName"), c.stored);

    form.reset();
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(form->FSkinName, c.name);
    EXPECT_EQ(form->FSkinBitmap->Width(), width);
    EXPECT_EQ(form->FSoundName, c.name);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    form.reset();
    ++width;
  }
}

// The empty name is the name of the file ".png" when there is one, and stays the name; without
// that file white stands in, as for any name of no file.
TEST_F(SettingsTest, TheEmptySkinNameLoadsDotPngAndIsKept) {
  WriteSettings("sSkinName=\n");
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(form->FSkinName, "white");
  form.reset();

  WriteSettings("sSkinName=\n");
  WriteSkin("", 43, 44, QColor(0, 0, 200, 255));
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(form->FSkinName, "");
  EXPECT_EQ(form->FSkinBitmap->Width(), 43);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  form->SetVisible(false);
  EXPECT_EQ(SavedValue("sSkinName"), "");
  form.reset();
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(form->FSkinBitmap->Width(), 43);
}

}  // namespace

// The display going away, or the session manager asking, saves what changed as Close saves it;
// in the middle of a restore (its box up) nothing is saved, since the form then holds half of
// the stored state and the file all of it.
TEST_F(SettingsTest, EndsWithoutAScreenSaveAsCloseButNeverAHalfRestoredState) {
  const std::string stored = "[MainForm]\nsSkinName=broken\nFontSize=21\nNormPos=300,200,696,553\n";
  const struct {
    const char* end;
    void (TfrmVQCountdownClock::*save)();
  } ends[] = {{"the display lost", &TfrmVQCountdownClock::SaveForLostDisplay},
              {"the session ending", &TfrmVQCountdownClock::SaveForSessionEnd}};
  for (const auto& end : ends) {
    SCOPED_TRACE(end.end);
    std::ofstream(folder_ / "skins" / "broken.png") << "not a picture";
    WriteSettings(stored.substr(std::string("[MainForm]\n").size()));
    std::vector<std::string> fileInBox;
    platform::RedirectMessageBoxes([&](const QString&, bool) {
      (form.get()->*end.save)();
      fileInBox.push_back(ReadFile(SettingsFile()));
    });
    CreateForm();
    form->SetVisible(true);
    EXPECT_EQ(fileInBox, std::vector<std::string>{stored});
    ASSERT_EQ(form->Font.Size, 21);

    form->Window.MoveTo(QPoint(150, 90));
    QCoreApplication::processEvents();
    ASSERT_EQ(QPoint(form->Left, form->Top), QPoint(150, 90));
    form->NewYear1->trigger();
    (form.get()->*end.save)();
    EXPECT_EQ(SavedValue("NormPos").rfind("150,90,", 0), 0u) << SavedValue("NormPos");
    EXPECT_EQ(SavedValue("NewYear1_Checked"), "True");
    EXPECT_EQ(SavedValue("FontSize"), "21");
    EXPECT_EQ(SavedValue("Visible"), "0");
    platform::RedirectMessageBoxes(
        [this](const QString& text, bool) { boxes.push_back(text.toStdString()); });
    form.reset();
  }
}
