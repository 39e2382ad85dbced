#include "platform/storage/FormStorage.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/storage/Message.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";

template <typename F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { f_(); }

 private:
  F f_;
};

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string JoinFour(int a, int b, int c, int d) {
  return std::to_string(a) + ',' + std::to_string(b) + ',' + std::to_string(c) + ',' +
         std::to_string(d);
}

// Four numbers separated by commas or blanks; a missing or unreadable one keeps its default.
Rect ParseRect(std::string_view text, const Rect& defaults) {
  int values[4] = {defaults.Left, defaults.Top, defaults.Right, defaults.Bottom};
  std::size_t index = 0;
  std::size_t start = 0;
  while (index < 4 && start < text.size()) {
    std::size_t end = text.find_first_of(", \t", start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) {
      if (const auto value = ParseInt32(text.substr(start, end - start))) values[index] = *value;
      ++index;
    }
    start = end + 1;
  }
  return {values[0], values[1], values[2], values[3]};
}

}  // namespace

WindowState WindowStateFromShowCmd(int showCmd) {
  switch (showCmd) {
    case 2:
    case 6:
    case 7:
      return WindowState::Minimized;
    case 3:
      return WindowState::Maximized;
    default:
      return WindowState::Normal;
  }
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  // Decimal must fit the signed range; hex may use all 32 bits ("$FFFFFFFF" is -1).
  const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * base + digit;
    if (value > limit) return std::nullopt;
  }
  if (base == 16) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<std::int32_t>(negative ? -value : value);
}

FormStorage::FormStorage(PlacementHost& host, std::filesystem::path file, std::string section)
    : host_(host), file_(std::move(file)), section_(std::move(section)) {}

void FormStorage::AddStoredProp(std::string path, std::function<bool()> get,
                                std::function<void(bool)> set) {
  std::replace(path.begin(), path.end(), '.', '_');
  props_.push_back({std::move(path), std::move(get), std::move(set)});
}

std::string FormStorage::ScreenText() const {
  const std::vector<Rect> screens = host_.Screens();
  const Rect primary = screens.empty() ? Rect{} : screens.front();
  return "(" + std::to_string(primary.Width()) + "x" + std::to_string(primary.Height()) + ")";
}

void FormStorage::RestoreSettings() {
  saved_ = false;
  // A file that cannot be read restores like a missing one, so that the form still gets its
  // default skin, font and due date; the error is reported once that is done. A regular file
  // goes aside, where nothing is lost, and the next save writes a new one.
  IniFile data;
  std::optional<UserError> unreadable;
  try {
    data = IniFile::Load(file_);
  } catch (const std::runtime_error& e) {
    unreadable = UserError(MessageOf(e));
    std::error_code error;
    if (std::filesystem::is_regular_file(file_, error)) {
      try {
        const std::filesystem::path aside = KeepAside(file_);
        unreadable = UserError(Message(
            QT_TRANSLATE_NOOP("Errors", "%1; it is kept as \"%2\" and the defaults are used"),
            {MessageOf(e), Message::Verbatim(aside.string())}));
      } catch (const std::system_error&) {
        // It stays where it is, and saves refuse to replace it.
      }
    }
  }
  if (const IniFile::Unreadable& lines = data.UnreadableLines();
      lines.Lines > 0 && !toldUnreadableLines_) {
    toldUnreadableLines_ = true;
    std::string text =
        "Cannot read line " + std::to_string(lines.FirstLine) + " of \"" + file_.string() + '"';
    text += lines.Lines == 1
                ? "; it is kept as it is"
                : ", nor " + std::to_string(lines.Lines - 1) + " more; they are kept as they are";
    if (OnUnreadableLines) OnUnreadableLines(text);
  }
  mode_ = Mode::Restoring;
  data_ = std::move(data);
  const ScopeExit idle([this] {
    mode_ = Mode::Idle;
    data_ = IniFile{};
  });

  if (ReadInt("FormVersion", 0) >= Version) {
    RestorePlacement();
    restored_ = true;
    RestoreProps();
  } else {
    // Values of another version are not applied; the form's own reads get their defaults, so
    // that it still sets up its skin, font and due date.
    data_ = IniFile{};
  }
  if (OnRestorePlacement) OnRestorePlacement();
  restored_ = true;
  if (unreadable) throw *unreadable;
}

void FormStorage::RestorePlacement() {
  const WindowPlacement current = host_.CurrentPlacement();
  const std::string screen = ScreenText();
  ReadInt("Flags", current.Flags);  // nothing on this platform depends on the flags
  std::string minMax = ReadText("MinMaxPos" + screen, "");
  if (minMax.empty()) minMax = ReadText("MinMaxPos", "");
  std::string norm = ReadText("NormPos" + screen, "");
  if (norm.empty()) norm = ReadText("NormPos", "");
  const int pixelsPerInch = ReadInt("PixelsPerInch", current.PixelsPerInch);

  if ((!minMax.empty() || !norm.empty()) && pixelsPerInch == current.PixelsPerInch) {
    const Rect stored = ParseRect(norm, current.Normal);
    if (stored.Right > stored.Left) {
      // Only the position is taken: the window keeps its size. Whether it can be seen there is
      // the window's to judge once it shows its content. Far-off values are pulled in so that
      // adding a size cannot overflow; they are off every screen either way.
      constexpr int kFar = 1 << 24;
      host_.SetPosition(std::clamp(stored.Left, -kFar, kFar), std::clamp(stored.Top, -kFar, kFar));
    }
  }
  host_.SetWindowState(WindowStateFromShowCmd(ReadInt("ShowCmd", 0)));
}

void FormStorage::RestoreProps() {
  for (const StoredProp& prop : props_) {
    try {
      const std::string text = ReadText(prop.ValueName, prop.Get() ? "True" : "False");
      const std::string_view value = Trim(text);
      if (EqualsIgnoreAsciiCase(value, "True")) {
        prop.Set(true);
      } else if (EqualsIgnoreAsciiCase(value, "False")) {
        prop.Set(false);
      }
    } catch (...) {
      // One property that cannot be restored keeps its state; the others still are.
    }
  }
}

void FormStorage::SaveSettings(bool destroying) {
  if (!restored_) return;
  saved_ = false;  // a save that fails is no save: the next chance must try again
  IniFile data;
  try {
    data = IniFile::Load(file_);
  } catch (const std::runtime_error& e) {
    // What else the file holds must be kept, so a file that cannot be read is not replaced.
    throw UserError(Message(QT_TRANSLATE_NOOP("Errors", "Settings not saved. %1"), {MessageOf(e)}));
  }
  mode_ = Mode::Saving;
  data_ = std::move(data);
  const ScopeExit idle([this] {
    mode_ = Mode::Idle;
    data_ = IniFile{};
    written_.clear();
  });

  WriteInt("FormVersion", Version);
  const WindowPlacement placement = host_.CurrentPlacement();
  const std::string screen = ScreenText();
  WriteInt("Flags", placement.Flags);
  WriteInt("ShowCmd", placement.ShowCmd);
  WriteInt("PixelsPerInch", placement.PixelsPerInch);
  const std::string minMax =
      JoinFour(placement.MinX, placement.MinY, placement.MaxX, placement.MaxY);
  WriteText("MinMaxPos" + screen, minMax);
  WriteText("MinMaxPos", minMax);
  const Rect& r = placement.Normal;
  const std::string norm = JoinFour(r.Left, r.Top, r.Right, r.Bottom);
  WriteText("NormPos" + screen, norm);
  WriteText("NormPos", norm);
  WriteText("Visible", destroying ? "1" : "0");
  for (const StoredProp& prop : props_) WriteText(prop.ValueName, prop.Get() ? "True" : "False");
  if (OnSavePlacement) OnSavePlacement();

  // The values of this save in their order, then whatever else the section held.
  IniFile::Section& section = data_.SectionNamed(section_);
  std::vector<IniFile::Entry> entries;
  entries.reserve(written_.size() + section.Entries.size());
  for (auto& [name, value] : written_) {
    entries.push_back({name, value, {}, IniFile::LineEnd::AsFile});
  }
  for (IniFile::Entry& old : section.Entries) {
    const bool rewritten =
        !old.Name.empty() && std::any_of(written_.begin(), written_.end(), [&](const auto& w) {
          return EqualsIgnoreAsciiCase(w.first, old.Name);
        });
    if (!rewritten) entries.push_back(std::move(old));
  }
  section.Entries = std::move(entries);
  data_.Save(file_);
  saved_ = true;
}

std::string FormStorage::ReadText(std::string_view name, std::string_view defaultText) {
  std::optional<std::string> value;
  switch (mode_) {
    case Mode::Saving:
      for (const auto& [written, text] : written_) {
        if (EqualsIgnoreAsciiCase(written, name)) return text;
      }
      value = data_.Value(section_, name);
      break;
    case Mode::Restoring:
      value = data_.Value(section_, name);
      break;
    case Mode::Idle:
      value = IniFile::Load(file_).Value(section_, name);
      break;
  }
  return value ? *value : std::string(defaultText);
}

void FormStorage::WriteText(std::string_view name, std::string_view text) {
  if (!IniFile::IsValidName(name)) {
    throw std::invalid_argument("Invalid value name '" + std::string(name) + "'");
  }
  if (mode_ == Mode::Saving) {
    for (auto& [written, value] : written_) {
      if (EqualsIgnoreAsciiCase(written, name)) {
        value = text;
        return;
      }
    }
    written_.emplace_back(name, text);
    return;
  }
  // Outside a save each value goes to the file at once.
  IniFile file = IniFile::Load(file_);
  file.SetValue(section_, name, std::string(text));
  file.Save(file_);
  if (mode_ == Mode::Restoring) data_.SetValue(section_, name, std::string(text));
}

std::int32_t FormStorage::ReadInt(std::string_view name, std::int32_t defaultValue) {
  return ParseInt32(ReadText(name, "")).value_or(defaultValue);
}

void FormStorage::WriteInt(std::string_view name, std::int32_t value) {
  WriteText(name, std::to_string(value));
}

}  // namespace platform
