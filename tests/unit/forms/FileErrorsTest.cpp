#include <sys/stat.h>

#include <array>
#include <regex>

#include "SettingsFixture.h"
#include "WithoutAccessOverride.h"

namespace {

enum class Kind { LinkLoop, Folder, NoPermission, DanglingLink, Fifo };
constexpr std::array kKinds = {Kind::LinkLoop, Kind::Folder, Kind::NoPermission, Kind::DanglingLink,
                               Kind::Fifo};
constexpr std::array<const char*, 5> kKindNames = {
    "a link to itself", "a folder", "a file of mode 000", "a dangling link", "a FIFO"};

void MakeUnusable(const std::filesystem::path& file, Kind kind) {
  std::filesystem::create_directories(file.parent_path());
  switch (kind) {
    case Kind::LinkLoop:
      std::filesystem::create_symlink(file.filename(), file);
      break;
    case Kind::Folder:
      std::filesystem::create_directory(file);
      break;
    case Kind::NoPermission:
      std::ofstream(file) << "x";
      std::filesystem::permissions(file, std::filesystem::perms::none);
      break;
    case Kind::DanglingLink:
      std::filesystem::create_symlink("gone", file);
      break;
    case Kind::Fifo:
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
      break;
  }
}

class FileErrorsTest : public SettingsFixture {};

// A skin or sound that is nowhere is told with both folders it was looked for in (a text that
// ends in a quote gets no full stop).
TEST_F(FileErrorsTest, MissingFilesNameTheUsersFolderAndTheShippedOne) {
  auto in = [this](const char* sub) {
    return " in \"" + (UserFolder() / sub).string() + "\" or in \"" + (folder_ / sub).string() +
           "\"";
  };
  std::filesystem::remove(folder_ / "skins" / "white.png");
  WriteSettings("sSkinName=gone\n");
  CreateForm();
  form->SetVisible(true);
  EXPECT_EQ(boxes, std::vector<std::string>{"There is no skin file \"white.png\"" + in("skins")});
  EXPECT_EQ(form->FSkinName, "nice4");  // the skin shown before stays

  boxes.clear();
  form->FSoundName = "Bells";
  platform::RunHandler([this] { form->PlaySound(); });
  EXPECT_EQ(boxes, std::vector<std::string>{"There is no sound file \"Bells.mp3\"" + in("sounds")});
}

// What the error box says about each file the program reads or writes, for every way a file can
// be there and still not be usable. "@" stands for the file's path in quotes; an empty text means
// no box at all (a dangling link is no file yet: a skin gives way to white, the settings start
// from their defaults; an autostart entry that is no folder is replaced whatever it was). The
// drawings for HiDPI screens are read, and reported, only by the first frame above ratio 1.
TEST_F(FileErrorsTest, BoxesNameTheFileAndTheProblemInPlainWords) {
  enum class Use { Create, Show, PlaySound, HiDpiFrames };
  struct Site {
    const char* file;  // in the test's program folder
    std::string settings;
    Use use;
    std::array<std::string, 5> texts;  // by Kind
  };
  const std::string png = "Cannot load the PNG picture @: ";
  const std::string sound = "The sound file @ cannot be read: ";
  const std::string settings = "Cannot read settings from @: ";
  const std::string autostart = "Failed to set data for 'glimmerpine': cannot write @: ";
  const Site sites[] = {
      {"skins/bad.png",
       "sSkinName=bad\n",
       Use::Show,
       {png + "too many levels of symbolic links.", png + "it is a directory.",
        png + "permission denied.", "", png + "it is not a regular file."}},
      {"skins/nice4@2x.png",
       "",
       Use::HiDpiFrames,
       {png + "too many levels of symbolic links.", png + "it is a directory.",
        png + "permission denied.", "", png + "it is not a regular file."}},
      {"star@2x.png",
       "",
       Use::HiDpiFrames,
       {png + "too many levels of symbolic links.", png + "it is a directory.",
        png + "permission denied.", "", png + "it is not a regular file."}},
      {"star.png",
       "",
       Use::Create,
       {png + "too many levels of symbolic links.", png + "it is a directory.",
        png + "permission denied.", png + "no such file.", png + "it is not a regular file."}},
      {"sounds/bad.mp3",
       "",
       Use::PlaySound,
       {sound + "too many levels of symbolic links.", "@ is a folder, not a sound file.",
        sound + "permission denied.",
        "There is no sound file \"bad.mp3\" in {user} or in {shipped}",
        "@ is not a regular file."}},
      {"config/FREEGlimmerpine.ini",
       "",
       Use::Show,
       {settings + "too many levels of symbolic links.", settings + "it is a directory.",
        settings + "permission denied; it is kept as {aside} and the defaults are used.", "",
        settings + "it is not a regular file."}},
      {"xdg/autostart/glimmerpine.desktop",
       "",
       Use::Show,
       {autostart + "too many levels of symbolic links.", autostart + "it is a directory.", "", "",
        ""}},
  };
  for (const Site& site : sites) {
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
      const std::filesystem::path file = folder_ / site.file;
      SCOPED_TRACE(std::string(site.file) + " as " + kKindNames[k]);
      if (!site.settings.empty()) WriteSettings(site.settings);
      const std::filesystem::path kept = file.string() + ".kept";
      if (std::filesystem::exists(file)) std::filesystem::rename(file, kept);
      MakeUnusable(file, kKinds[k]);
      {
        const WithoutAccessOverride asAUser;
        CreateForm();
        if (site.use == Use::Show) form->SetVisible(true);
        if (site.use == Use::HiDpiFrames) {
          platform::RunHandler([this] { form->ComposeFrame(1); });
          EXPECT_TRUE(boxes.empty());
          // Once reported, the 1x picture is scaled: the frames go on without another box.
          for (int frame = 0; frame < 3; ++frame) {
            platform::RunHandler([this] { form->ComposeFrame(2); });
          }
        }
        if (site.use == Use::PlaySound) {
          form->FSoundName = "bad";
          platform::RunHandler([this] { form->PlaySound(); });
        }
      }
      std::vector<std::string> expected;
      if (!site.texts[k].empty()) {
        std::string text = site.texts[k];
        if (const auto at = text.find('@'); at != std::string::npos) {
          text.replace(at, 1, "\"" + file.string() + "\"");
          if (const auto aside = text.find("{aside}"); aside != std::string::npos) {
            text.replace(aside, 7, "\"" + file.string() + ".bad-{stamp}\"");
          }
        } else {
          const std::string sub = file.parent_path().filename().string();
          text.replace(text.find("{user}"), 6, "\"" + (UserFolder() / sub).string() + "\"");
          text.replace(text.find("{shipped}"), 9, "\"" + (folder_ / sub).string() + "\"");
        }
        expected.push_back(text);
      }
      // A regular file that cannot be read goes aside under a name with the time of day.
      for (std::string& box : boxes) {
        box = std::regex_replace(box, std::regex(R"(\.bad-[0-9]{8}-[0-9]{6}")"), ".bad-{stamp}\"");
      }
      EXPECT_EQ(boxes, expected);

      form.reset();
      boxes.clear();
      std::filesystem::remove_all(file);
      if (std::filesystem::exists(kept)) std::filesystem::rename(kept, file);
      std::filesystem::remove_all(folder_ / "config");
      std::filesystem::remove_all(folder_ / "xdg");
    }
  }
}

}  // namespace
