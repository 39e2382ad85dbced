#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/ConfigFiles.h"
#include "platform/storage/IniFile.h"

namespace platform {

struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const Rect&) const = default;
};

// The window placement as the store writes it.
struct WindowPlacement {
  int Flags = 0;
  int ShowCmd = 1;
  int PixelsPerInch = 96;
  int MinX = -1, MinY = -1, MaxX = -1, MaxY = -1;
  Rect Normal;  // the window's rectangle on the screen
};

enum class WindowState { Normal, Minimized, Maximized };

// The state a stored show command asks for: 2, 6 and 7 minimized, 3 maximized, else normal.
WindowState WindowStateFromShowCmd(int showCmd);

// What the store needs of the window whose placement it keeps.
class PlacementHost {
 public:
  virtual ~PlacementHost() = default;
  virtual WindowPlacement CurrentPlacement() const = 0;
  // Every screen's rectangle, the primary screen first.
  virtual std::vector<Rect> Screens() const = 0;
  // Moves the window without showing it.
  virtual void SetPosition(int left, int top) = 0;
  virtual void SetWindowState(WindowState /*state*/) {}
};

// A 32-bit signed integer from text: blanks around it, an optional sign, decimal digits or hex
// digits after "$" or "0x". Nullopt when that is not the whole text or the value does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// Keeps a form's placement, the check marks of chosen items and the form's own named values in
// one section of an ini file. A save rewrites the section in a fixed order and replaces the
// file in one atomic step; a restore reads the file once.
class FormStorage {
 public:
  explicit FormStorage(PlacementHost& host, std::filesystem::path file = SettingsFilePath(),
                       std::string section = "MainForm");

  // Data stored with an older version than this one is not restored.
  int Version = 0;
  // Raised at the end of a save and of a restore; the form writes and reads its named values.
  std::function<void()> OnSavePlacement;
  std::function<void()> OnRestorePlacement;
  // Raised once per store, at the first restore that finds lines it cannot read, with a text
  // naming the file and the first such line.
  std::function<void(const std::string& text)> OnUnreadableLines;

  // A Boolean property kept under "component.property"; stored as component_property.
  void AddStoredProp(std::string path, std::function<bool()> get, std::function<void(bool)> set);

  // A missing file restores nothing and is no error. Lines it cannot read are kept as they are.
  // A file that cannot be read restores like a missing one (the form's own reads get their
  // defaults), then throws std::runtime_error; a regular file is first moved aside (KeepAside),
  // so that saves go on.
  void RestoreSettings();
  // Does nothing before the first restore. Throws std::runtime_error when the file cannot be
  // read or written; the file is then left as it was.
  void SaveSettings(bool destroying = false);

  std::string ReadText(std::string_view name, std::string_view defaultText);
  void WriteText(std::string_view name, std::string_view text);
  std::int32_t ReadInt(std::string_view name, std::int32_t defaultValue);
  void WriteInt(std::string_view name, std::int32_t value);

  bool Restored() const { return restored_; }
  // A restore has begun and not ended (a box of its own may be up): what the form holds now is
  // neither the old state nor the restored one.
  bool Restoring() const { return mode_ == Mode::Restoring; }
  bool Saved() const { return saved_; }
  const std::filesystem::path& FileName() const { return file_; }
  const std::string& SectionName() const { return section_; }

 private:
  struct StoredProp {
    std::string ValueName;
    std::function<bool()> Get;
    std::function<void(bool)> Set;
  };
  enum class Mode { Idle, Restoring, Saving };

  void RestorePlacement();
  void RestoreProps();
  std::string ScreenText() const;

  PlacementHost& host_;
  std::filesystem::path file_;
  std::string section_;
  std::vector<StoredProp> props_;
  bool restored_ = false;
  bool saved_ = false;
  bool toldUnreadableLines_ = false;

  Mode mode_ = Mode::Idle;
  IniFile data_;  // the file as read for a restore or save
  std::vector<std::pair<std::string, std::string>> written_;  // values of the save under way
};

}  // namespace platform
