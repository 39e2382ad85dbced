/*
 * Checks how the settings store moves a form's state to an INI file and back, using real files in
 * a temporary folder. A fake form registers its check marks and its save and restore handlers with
 * the store, and records what the store then does to it. The tests call restore and save and
 * compare these records, and the file read afresh from disk, with what is expected. Order matters:
 * the form is attached before the restore, and a save made before any restore writes nothing. The
 * number parser is checked by itself, with no file.
 */
#include "platform/storage/FormStorage.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempConfig.h"

namespace {

using platform::FormStorage;
using platform::IniFile;
using platform::Rect;
using platform::WindowPlacement;
using platform::WindowState;

// The order counts twice: a save writes the marks in this order, and a restore calls their setters
// in it. In the file the dot of a name becomes an underscore, so chbStartup.Checked is stored as
// chbStartup_Checked.
const std::vector<std::string> kProps = {
    "chbStartup.Checked",     "DisplayShadow1.Checked",
    "OnTop1.Checked",         "ShowHide1.Checked",
    "EveryHalfHour1.Checked", "EveryHour1.Checked",
    "Never1.Checked",         "ShowRandomStars1.Checked",
    "Christmas1.Checked",     "ChristmasJanuary71.Checked",
    "NewYear1.Checked",       "ChristmasDecember2420071.Checked"};

// The form as the store sees it: a window, twelve check marks and eight named values.
class FakeForm : public platform::PlacementHost {
 public:
  // The window starts at 100,50 and is 200 wide and 400 high at 96 pixels per inch. Expected
  // positions below follow from this size, because the store moves the window but does not resize
  // it.
  WindowPlacement placement{0, 1, 96, -1, -1, -1, -1, {100, 50, 300, 450}};
  // The size of this one screen is what appears in key names such as NormPos(1024x768).
  std::vector<Rect> screens{{0, 0, 1024, 768}};
  // One entry for each SetPosition call, so an empty list means that the store left the window
  // where it was.
  std::vector<std::pair<int, int>> moves;
  std::vector<WindowState> states;
  // Sorted by name, not in kProps order; the order in which marks were set can be seen in sets
  // alone.
  std::map<std::string, bool> checks;
  std::vector<std::string> sets;  // "name=value" of every check mark set, in order
  std::string foundPlace, skin = "nice4", sound = "JingleBells", fontName = "DS-Digital";
  int weather = 0, fontSize = 16, fontColor = 16777215, fontStyle = 0;

  WindowPlacement CurrentPlacement() const override { return placement; }
  std::vector<Rect> Screens() const override { return screens; }
  // The right side is built from the old rectangle before the assignment, so the size survives the
  // move: 100,50,300,450 moved to 1,2 becomes 1,2,201,402.
  void SetPosition(int left, int top) override {
    moves.emplace_back(left, top);
    placement.Normal = {left, top, left + placement.Normal.Width(),
                        top + placement.Normal.Height()};
  }
  void SetWindowState(WindowState state) override { states.push_back(state); }

  // The handlers keep a pointer to this form and a reference to the store, so both must stay where
  // they are and alive as long as a handler can run. The tests declare the form first, so it is
  // destroyed after the store.
  void Attach(FormStorage& storage) {
    for (const std::string& prop : kProps) {
      // The entry must exist before the getter runs, since at() throws for an unknown name. An
      // entry that is already there keeps its value.
      checks.emplace(prop, false);
      storage.AddStoredProp(
          prop, [this, prop] { return checks.at(prop); },
          [this, prop](bool on) {
            checks[prop] = on;
            sets.push_back(prop + (on ? "=1" : "=0"));
          });
    }
    // The order of these writes is the order of the lines in the file, after the check marks.
    storage.OnSavePlacement = [this, &storage] {
      storage.WriteText("foundPlace", foundPlace);
      storage.WriteInt("SelectedWeather", weather);
      storage.WriteText("sSkinName", skin);
      storage.WriteText("sSoundName", sound);
      storage.WriteText("FontName", fontName);
      storage.WriteInt("FontSize", fontSize);
      storage.WriteInt("FontColor", fontColor);
      storage.WriteInt("FontStyle", fontStyle);
    };
    // Each fallback equals the value a new form starts with. The handler runs even when the file
    // is missing, unreadable or of an older version, which is how the form gets its defaults then.
    storage.OnRestorePlacement = [this, &storage] {
      foundPlace = storage.ReadText("foundPlace", "");
      weather = storage.ReadInt("SelectedWeather", 0);
      skin = storage.ReadText("sSkinName", "nice4");
      sound = storage.ReadText("sSoundName", "JingleBells");
      fontName = storage.ReadText("FontName", "DS-Digital");
      fontSize = storage.ReadInt("FontSize", 16);
      fontColor = storage.ReadInt("FontColor", 16777215);
      // Keeps the low eight bits, so a stored 261 (hexadecimal 105) gives 5.
      fontStyle = storage.ReadInt("FontStyle", 0) & 0xFF;
    };
  }
};

class FormStorageTest : public TempConfig {
 protected:
  std::filesystem::path File() const { return dir_ / "Verholt" / "FREEGlimmerpine.ini"; }

  // Loads the file again on each call, so it sees what is on disk and not what a store holds in
  // memory. A line without a name, such as a comment, gives an empty string; a section that is not
  // there gives an empty list.
  std::vector<std::string> SectionNames(const std::string& section = "MainForm") const {
    std::vector<std::string> names;
    const IniFile ini = IniFile::Load(File());
    if (const auto* found = ini.FindSection(section)) {
      for (const auto& entry : found->Entries) names.push_back(entry.Name);
    }
    return names;
  }
  std::string Stored(const std::string& name) const {
    // The marker tells a name that is absent from one stored with an empty value.
    return IniFile::Load(File()).Value("MainForm", name).value_or("<missing>");
  }
};

// The section starts with a line the store does not know, a comment, an old position and a font
// size under a name in other letter case. The store's own lines must come out first, in the order
// written, and the unknown line and the comment after them.
TEST_F(FormStorageTest, SaveWritesTheValuesInOrderAndKeepsTheRest) {
  WriteFile(File(),
            "[Other]\na=1\n"
            "[MainForm]\nCustom=kept\nNormPos=1,2,3,4\n; a note\nfontsize=99\n");
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  // Takes 99 from "fontsize", since names match in any letter case, and moves the window to 1,2.
  // The stored right and bottom of 3,4 do not shrink the window, so the save below writes
  // 1,2,201,402.
  storage.RestoreSettings();
  form.checks["chbStartup.Checked"] = true;
  form.checks["NewYear1.Checked"] = true;
  form.skin = "snow";
  form.fontStyle = 5;
  storage.SaveSettings();
  EXPECT_TRUE(storage.Saved());

  // Nine lines for the window, twelve check marks and eight named values, then what was there
  // before. NormPos and FontSize appear once each, so the old lines were replaced and not doubled.
  // The empty name at the end is the comment line.
  const std::vector<std::string> expected = {"FormVersion",
                                             "Flags",
                                             "ShowCmd",
                                             "PixelsPerInch",
                                             "MinMaxPos(1024x768)",
                                             "MinMaxPos",
                                             "NormPos(1024x768)",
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
                                             "foundPlace",
                                             "SelectedWeather",
                                             "sSkinName",
                                             "sSoundName",
                                             "FontName",
                                             "FontSize",
                                             "FontColor",
                                             "FontStyle",
                                             "Custom",
                                             ""};
  EXPECT_EQ(SectionNames(), expected);
  EXPECT_EQ(SectionNames("Other"), std::vector<std::string>{"a"});

  const std::map<std::string, std::string> values = {{"FormVersion", "0"},
                                                     {"Flags", "0"},
                                                     {"ShowCmd", "1"},
                                                     {"PixelsPerInch", "96"},
                                                     {"MinMaxPos(1024x768)", "-1,-1,-1,-1"},
                                                     {"MinMaxPos", "-1,-1,-1,-1"},
                                                     {"NormPos(1024x768)", "1,2,201,402"},
                                                     {"NormPos", "1,2,201,402"},
                                                     {"Visible", "0"},
                                                     {"chbStartup_Checked", "True"},
                                                     {"ShowHide1_Checked", "False"},
                                                     {"NewYear1_Checked", "True"},
                                                     {"foundPlace", ""},
                                                     {"sSkinName", "snow"},
                                                     {"FontSize", "99"},
                                                     {"FontStyle", "5"},
                                                     {"Custom", "kept"}};
  for (const auto& [name, value] : values) EXPECT_EQ(Stored(name), value) << name;

  // The flag changes what is stored for Visible from 0 to 1, though the form is the same. The
  // number of entries must not grow, as a second save replaces its own lines.
  storage.SaveSettings(/*destroying=*/true);
  EXPECT_EQ(Stored("Visible"), "1");
  EXPECT_EQ(SectionNames().size(), expected.size());
}

TEST_F(FormStorageTest, RestoreBringsBackWhatWasSaved) {
  {
    // This form and its store are gone before the second pair is made, so the values can reach the
    // second form through the file alone.
    FakeForm form;
    form.placement.Normal = {200, 100, 400, 500};
    FormStorage storage(form);
    form.Attach(storage);
    // Must come before the values are set: it allows the later save to write, and it would
    // overwrite them with defaults if it came after.
    storage.RestoreSettings();
    for (const auto& prop : {"OnTop1.Checked", "EveryHalfHour1.Checked", "NewYear1.Checked"}) {
      form.checks[prop] = true;
    }
    // Holds the characters that matter to the file format. Written without escaping, the line
    // break would start a line of its own, "c=d"; the last check of this test looks for such an
    // entry.
    form.foundPlace = "a\\b\nc=d";
    form.weather = -7;
    form.skin = "snow globe";
    form.sound = "Bells";
    form.fontName = "Serif";
    form.fontSize = 20;
    form.fontColor = 0x00FF00;
    form.fontStyle = 3;
    storage.SaveSettings();
  }
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  // Set here but stored as False, so the restore has to clear it; a store that merely turned marks
  // on would fail the list below.
  form.checks["chbStartup.Checked"] = true;
  storage.RestoreSettings();
  EXPECT_TRUE(storage.Restored());
  // The flag belongs to the store object: the file was saved by the first store, not by this one.
  EXPECT_FALSE(storage.Saved());
  EXPECT_EQ(form.moves, (std::vector<std::pair<int, int>>{{200, 100}}));
  EXPECT_EQ(form.states, std::vector<WindowState>{WindowState::Normal});
  std::vector<std::string> on;
  for (const auto& [prop, checked] : form.checks) {
    if (checked) on.push_back(prop);
  }
  // In alphabetical order, because the map is walked by name.
  EXPECT_EQ(on, (std::vector<std::string>{"EveryHalfHour1.Checked", "NewYear1.Checked",
                                          "OnTop1.Checked"}));
  EXPECT_EQ(form.foundPlace, "a\\b\nc=d");
  EXPECT_EQ(form.weather, -7);
  EXPECT_EQ(form.skin, "snow globe");
  EXPECT_EQ(form.sound, "Bells");
  EXPECT_EQ(form.fontName, "Serif");
  EXPECT_EQ(form.fontSize, 20);
  EXPECT_EQ(form.fontColor, 0x00FF00);
  EXPECT_EQ(form.fontStyle, 3);
  EXPECT_EQ(Stored("c"), "<missing>");
}

TEST_F(FormStorageTest, FirstStartRestoresDefaultsAndSavesNothingBefore) {
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  form.checks["chbStartup.Checked"] = true;
  storage.SaveSettings();  // before any restore: nothing is written
  EXPECT_FALSE(std::filesystem::exists(File()));

  // These differ from the defaults, so the checks below pass only if the restore handler really
  // ran.
  form.skin = form.sound = form.fontName = "changed";
  form.fontSize = 1;
  storage.RestoreSettings();
  EXPECT_TRUE(storage.Restored());
  EXPECT_TRUE(form.moves.empty());
  // A mark missing from the file keeps the state the form had, unlike the named values, which fall
  // back to fixed defaults. So the one mark set above stays on and the rest stay off.
  for (const auto& [prop, checked] : form.checks) {
    EXPECT_EQ(checked, prop == "chbStartup.Checked") << prop;
  }
  EXPECT_EQ(form.skin, "nice4");
  EXPECT_EQ(form.sound, "JingleBells");
  EXPECT_EQ(form.fontName, "DS-Digital");
  EXPECT_EQ(form.fontSize, 16);
  // A restore by itself creates no file.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FormStorageTest, UnreadableValuesGiveDefaults) {
  WriteFile(File(),
            "[MainForm]\n"
            "this line means nothing\n"
            "FontSize=abc\n"
            "FontColor= 12 \n"
            "FontStyle=$105\n"
            "SelectedWeather=99999999999\n"
            "chbStartup_Checked= tRUE \n"
            "OnTop1_Checked=yes\n"
            "Never1_Checked=\n"
            "DisplayShadow1_Checked=false\n");
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  // These three start checked to tell two outcomes apart: "yes" and an empty value are not
  // understood and leave the mark on, while "false" is understood and turns it off.
  form.checks["OnTop1.Checked"] = true;
  form.checks["Never1.Checked"] = true;
  form.checks["DisplayShadow1.Checked"] = true;
  storage.RestoreSettings();
  EXPECT_EQ(form.fontSize, 16);
  EXPECT_EQ(form.fontColor, 12);
  EXPECT_EQ(form.fontStyle, 5);  // the low eight bits of 0x105
  // 99999999999 is above 2147483647, so the default is used and not a number cut down to 32 bits.
  EXPECT_EQ(form.weather, 0);
  // Blanks around the word and its letter case do not matter.
  EXPECT_TRUE(form.checks["chbStartup.Checked"]);
  EXPECT_TRUE(form.checks["OnTop1.Checked"]);
  EXPECT_TRUE(form.checks["Never1.Checked"]);
  EXPECT_FALSE(form.checks["DisplayShadow1.Checked"]);
}

// No content of the file stops a restore before its end or keeps a later save from working:
// what can be read is restored, the rest goes back into the file as it was.
TEST_F(FormStorageTest, AnyFileRestoresWhatItCanAndSavesGoOn) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    // The last case needs the s suffix on its literals. Its text begins with a NUL, and a string
    // made from a plain literal would end there and be empty.
    std::string text;
    std::vector<std::string> kept;  // lines that every save keeps
  } cases[] = {
      {"a header with brackets",
       "[MainForm]\nFormVersion=1\nFontSize=30\nNormPos=300,200,696,553\n[Other]\n[[odd]]\nkey=1\n",
       {"[[odd]]\nkey=1\n"}},
      {"a header with a CR, in CR LF",
       "[MainForm]\r\nFontSize=30\r\nNormPos=300,200,696,553\r\n[x]]\r\r\n[a\rb]\r\nk=1\r\n",
       {"[x]]\r\r\n", "[a\rb]\r\nk=1\r\n"}},
      {"binary bytes and NULs",
       "\0\xff\xfe\n[MainForm]\nFontSize=30\n\x01\x02\0\nNormPos=300,200,696,553\n[\0]\nk=\0\n"s,
       {"\0\xff\xfe\n"s, "\x01\x02\0\n"s, "[\0]\nk=\0\n"s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(File(), c.text);
    FakeForm form;
    FormStorage storage(form);
    form.Attach(storage);
    ASSERT_NO_THROW(storage.RestoreSettings());
    EXPECT_TRUE(storage.Restored());
    EXPECT_EQ(form.fontSize, 30);
    EXPECT_EQ(form.moves, (std::vector<std::pair<int, int>>{{300, 200}}));
    // A new position gives the save something to change. With the form's own size the stored
    // rectangle becomes 310,220,510,620; the file's 396 by 353 is not taken over.
    form.SetPosition(310, 220);
    ASSERT_NO_THROW(storage.SaveSettings());
    EXPECT_TRUE(storage.Saved());
    EXPECT_EQ(Stored("NormPos"), "310,220,510,620");
    const std::string saved = ReadFile(File());
    for (const std::string& line : c.kept) EXPECT_NE(saved.find(line), std::string::npos) << line;
    // With nothing changed a second save must give the same bytes, so that blank lines or line
    // ends do not pile up from save to save.
    storage.SaveSettings();
    EXPECT_EQ(ReadFile(File()), saved);
    if (c.text.find("\r\n") != std::string::npos) {
      // The first line feed must come right after the first carriage return; the loop then asks
      // the same of each line feed in the file, including those of lines the store added.
      EXPECT_EQ(saved.find_first_of('\n') - 1, saved.find_first_of('\r')) << "not CR LF";
      for (std::size_t at = saved.find('\n'); at != std::string::npos;
           at = saved.find('\n', at + 1))
        EXPECT_EQ(saved[at - 1], '\r') << at;
    }
  }
}

// Lines that cannot be read are told once for the store, naming the file and the first line.
TEST_F(FormStorageTest, UnreadableLinesAreToldOnceNamingTheFileAndLine) {
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  std::vector<std::string> told;
  storage.OnUnreadableLines = [&](const std::string& text) { told.push_back(text); };
  WriteFile(File(), "[MainForm]\n; a note\nFontSize=30\nnot a pair\n");
  storage.RestoreSettings();
  storage.SaveSettings();
  // Third pass over the same bad line; the list must still hold a single message.
  storage.RestoreSettings();
  EXPECT_EQ(told, std::vector<std::string>{"Cannot read line 4 of \"" + File().string() +
                                           "\"; it is kept as it is"});
  EXPECT_NE(ReadFile(File()).find("\nnot a pair\n"), std::string::npos);

  // A new store reports again, because the memory of having told belongs to each store. The copied
  // handler adds to the same list, hence the look at its last entry.
  FormStorage another(form);
  another.OnUnreadableLines = storage.OnUnreadableLines;
  WriteFile(File(), "junk\n[MainForm]\n=x\n[half\n");
  another.RestoreSettings();
  EXPECT_EQ(told.back(), "Cannot read line 1 of \"" + File().string() +
                             "\", nor 2 more; they are kept as they are");
}

// A file too large to read goes aside whole; the defaults are used, and saves write a new one.
TEST_F(FormStorageTest, AFileTooLargeIsKeptAsideAndSavesGoOn) {
  // The text is valid, two short lines and one long comment, 23 bytes over 16 MiB in all, so
  // nothing but its size can cause the refusal.
  const std::string huge = "[MainForm]\nFontSize=30\n" + std::string(16 * 1024 * 1024, ';');
  WriteFile(File(), huge);
  FakeForm form;
  // Neither the default 16 nor the file's 30, so the 16 found below shows that the defaults were
  // applied although the restore threw.
  form.fontSize = 99;
  FormStorage storage(form);
  form.Attach(storage);
  std::string error;
  try {
    storage.RestoreSettings();
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  EXPECT_EQ(form.fontSize, 16);
  EXPECT_TRUE(storage.Restored());
  std::vector<std::string> files = FilesIn(File().parent_path());
  // Stops the test here if the count is wrong, since front() must not be called on an empty list.
  // One file means that the original name is free again.
  ASSERT_EQ(files.size(), 1u);
  const auto aside = File().parent_path() / files.front();
  EXPECT_EQ(error, "Cannot read settings from \"" + File().string() +
                       "\": file too large; it is kept as \"" + aside.string() +
                       "\" and the defaults are used");
  EXPECT_EQ(std::filesystem::file_size(aside), huge.size());
  // Writes a new file under the original name, so the folder then holds two: this one and the one
  // put aside.
  storage.SaveSettings();
  EXPECT_EQ(Stored("FontSize"), "16");
  EXPECT_EQ(FilesIn(File().parent_path()).size(), 2u);
}

// Blanks around a number are accepted, blanks inside it are not. Hexadecimal is read as a 32-bit
// pattern, so $FFFFFFFF is -1, while $100000000 needs 33 bits and is refused.
TEST(ParseInt32, AcceptsWhatFitsAndNothingElse) {
  const struct {
    const char* text;
    // No value means refused, which keeps bad text apart from a real 0.
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0", 0},
      {" +5\t", 5},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"$FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"0x10", 16},
      {"-$10", -16},
      {"$", std::nullopt},
      {"", std::nullopt},
      {"- 1", std::nullopt},
      {"1e3", std::nullopt},
      {"12 3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ParseInt32(c.text), c.value) << c.text;
}

TEST_F(FormStorageTest, CheckMarksAreSetInListOrderAndFailuresStayLocal) {
  // The file lists the marks in nearly the reverse of kProps order, so the sequence checked below
  // can come only from the order of registration.
  WriteFile(File(),
            "[MainForm]\nNewYear1_Checked=True\nChristmas1_Checked=True\nOnTop1_Checked=True\n"
            "chbStartup_Checked=False\n");
  FakeForm form;
  FormStorage storage(form);
  // The first item cannot be read; the others are still restored.
  storage.AddStoredProp(
      "Broken.Checked", []() -> bool { throw std::runtime_error("gone"); }, [](bool) {});
  form.Attach(storage);
  storage.RestoreSettings();
  // Every item is set, the missing ones to their own state, in list order: of two radio items
  // both stored checked, the later one is set last.
  EXPECT_EQ(form.sets, (std::vector<std::string>{
                           "chbStartup.Checked=0", "DisplayShadow1.Checked=0", "OnTop1.Checked=1",
                           "ShowHide1.Checked=0", "EveryHalfHour1.Checked=0",
                           "EveryHour1.Checked=0", "Never1.Checked=0", "ShowRandomStars1.Checked=0",
                           "Christmas1.Checked=1", "ChristmasJanuary71.Checked=0",
                           "NewYear1.Checked=1", "ChristmasDecember2420071.Checked=0"}));
}

TEST_F(FormStorageTest, PositionIsRestoredOnlyWhenItFits) {
  // The key for the present screen size wins over the plain one, unless it is empty; a key for
  // another screen size does not count. The window stays put if the stored pixels per inch differ
  // from its own 96, if the rectangle has no width (10 to 10), or if the version is too old. With
  // MinMaxPos alone it is moved to its own 100,50.
  const struct {
    const char* values;
    std::vector<std::pair<int, int>> moves;
  } cases[] = {
      {"NormPos=10,20,210,420\n", {{10, 20}}},
      {"NormPos=10 20 210 420\nPixelsPerInch=96\n", {{10, 20}}},
      {"NormPos=10,20,210,420\nPixelsPerInch=120\n", {}},
      {"NormPos(1024x768)=\nNormPos=10,20,210,420\n", {{10, 20}}},
      {"NormPos(1024x768)=30,40,230,440\nNormPos=10,20,210,420\n", {{30, 40}}},
      {"NormPos(800x600)=30,40,230,440\n", {}},
      {"NormPos=10,20,10,420\n", {}},
      {"NormPos=10,x\n", {{10, 50}}},  // unreadable numbers keep the window's own
      {"MinMaxPos=-1,-1,-1,-1\n", {{100, 50}}},
      {"FormVersion=-1\nNormPos=10,20,210,420\n", {}},
  };
  for (const auto& c : cases) {
    WriteFile(File(), std::string("[MainForm]\n") + c.values);
    // A new form for each case, so that its own position is again 100,50 and no earlier moves are
    // counted.
    FakeForm form;
    FormStorage storage(form);
    form.Attach(storage);
    storage.RestoreSettings();
    EXPECT_EQ(form.moves, c.moves) << c.values;
  }
}

TEST_F(FormStorageTest, OlderVersionIsIgnoredButTheFormStillGetsDefaults) {
  // Saves write version 0, so -1 is older and the whole section is passed over: no mark is set,
  // and the restore handler reads its default instead of "old". A higher version, as in the file
  // with FormVersion=1 above, is still read.
  WriteFile(File(), "[MainForm]\nFormVersion=-1\nsSkinName=old\nNewYear1_Checked=True\n");
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  form.skin = "before";
  storage.RestoreSettings();
  EXPECT_TRUE(storage.Restored());
  EXPECT_TRUE(form.sets.empty());
  EXPECT_EQ(form.skin, "nice4");
}

// Whether the window can be seen there is judged by the window once it shows its frame; the
// store applies what it read, with far-off values pulled in so that no size added overflows.
TEST_F(FormStorageTest, PositionOffEveryScreenIsAppliedAsStored) {
  WriteFile(File(), "[MainForm]\nNormPos=3000,2000,3200,2400\n");
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  storage.RestoreSettings();
  EXPECT_EQ(form.moves, (std::vector<std::pair<int, int>>{{3000, 2000}}));

  // The height, 0 minus -2147483648, does not fit an int. Left and right differ by 1, so limiting
  // both to 16777216 before the check for an empty rectangle would leave a width of 0 and lose the
  // move.
  WriteFile(File(), "[MainForm]\nNormPos=2147483646,-2147483648,2147483647,0\n");
  storage.RestoreSettings();
  EXPECT_EQ(form.moves.back(), (std::pair<int, int>{1 << 24, -(1 << 24)}));
}

TEST_F(FormStorageTest, SaveIsOneWriteAtTheEnd) {
  FakeForm form;
  FormStorage storage(form);
  form.Attach(storage);
  storage.RestoreSettings();
  storage.SaveSettings();
  form.skin = "other";
  // A copy taken before the handler is replaced. The new handler calls it; calling through the
  // store's member instead would make the handler call itself without end.
  const auto save = storage.OnSavePlacement;
  std::string duringSave;
  storage.OnSavePlacement = [&] {
    save();
    // Read while the save is still running, after the handler has written its values. It must
    // equal the file from before the save, which shows that the values are held back until the
    // end.
    duringSave = ReadFile(File());
  };
  const std::string before = ReadFile(File());
  storage.SaveSettings();
  EXPECT_EQ(duringSave, before);
  EXPECT_EQ(Stored("sSkinName"), "other");

  // A save handler that fails leaves the file as it was.
  storage.OnSavePlacement = [&] {
    // The values, "lost" among them, have been handed to the store when the error comes, so the
    // check on the file shows that they are dropped.
    save();
    throw std::runtime_error("font gone");
  };
  form.skin = "lost";
  EXPECT_THROW(storage.SaveSettings(), std::runtime_error);
  // The flag tells of the latest attempt, not of the saves before it that worked.
  EXPECT_FALSE(storage.Saved());
  EXPECT_EQ(Stored("sSkinName"), "other");

  // Outside a save every value goes to the file at once.
  storage.WriteText("sSkinName", "direct");
  storage.WriteInt("FontSize", 30);
  EXPECT_EQ(Stored("sSkinName"), "direct");
  EXPECT_EQ(storage.ReadInt("FontSize", 0), 30);
  EXPECT_EQ(storage.ReadText("missing", "dflt"), "dflt");
  // Such a name would read back as "a" with the value "b=x", because a line is split at its first
  // equals sign.
  EXPECT_THROW(storage.WriteText("a=b", "x"), std::invalid_argument);
}

TEST_F(FormStorageTest, FileErrorsAreReportedWithTheFile) {
  std::filesystem::create_directories(File());  // a folder where the file should be
  FakeForm form;
  form.fontSize = 99;
  FormStorage storage(form);
  form.Attach(storage);
  try {
    storage.RestoreSettings();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
  }
  // The form got its defaults all the same; a save says it could not be made and leaves the
  // unreadable file alone.
  EXPECT_EQ(form.fontSize, 16);
  EXPECT_TRUE(storage.Restored());
  try {
    storage.SaveSettings();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // rfind with position 0 looks at the start of the text alone, so this asks whether the message
    // begins with these words.
    EXPECT_EQ(std::string(e.what()).rfind(
                  "Settings not saved. Cannot read settings from \"" + File().string() + "\"", 0),
              0u)
        << e.what();
  }
  // Unlike the file that is too large, a folder is not moved aside.
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  // A read outside a restore reports the error and does not hide it behind the fallback.
  EXPECT_THROW(storage.ReadText("sSkinName", ""), std::runtime_error);

  // The settings folder is a file: the save fails and says where.
  std::filesystem::remove(File());
  // Works only once the folder inside is gone, since remove() takes a directory only when it is
  // empty.
  std::filesystem::remove(File().parent_path());
  WriteFile(dir_ / "Verholt", "not a folder");
  FormStorage blocked(form);
  // Must not throw: with its folder blocked the file counts as missing. The call is also needed
  // because a save without a restore before it would do nothing and give no error.
  blocked.RestoreSettings();
  try {
    blocked.SaveSettings();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot save settings to \"" + File().string() +
                                         "\": a folder on its path is a file"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(blocked.Saved());
  // The file in the way is left as it was, neither replaced nor removed to make room for the
  // folder.
  EXPECT_EQ(ReadFile(dir_ / "Verholt"), "not a folder");
}

}  // namespace
