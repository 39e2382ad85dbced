#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An ini file that keeps what it does not understand: sections, keys, comments and stray lines
// stay in their order, and a value that is not changed goes back byte for byte as it was read.
// Section and key names compare without regard to ASCII letter case. Blanks around keys and
// values are not part of them. Values run to the end of their line; a backslash, CR or LF in a
// value is written as "\\", "\r" or "\n", so that a value can never break its line, and a blank
// at either end of a value as "\x20" (a tab "\x09"), so that it is kept. Lines end as they
// ended when read (LF or CR LF); lines the program adds end as the file's first line did.
class IniFile {
 public:
  enum class LineEnd { AsFile, Lf, CrLf };
  struct Entry {
    std::string Name;   // empty for a line kept verbatim (comment or unreadable line)
    std::string Value;  // the value, or the verbatim line
    std::string Line;   // the line as read, written back until the value is changed
    LineEnd End = LineEnd::AsFile;
  };
  struct Section {
    std::string Name;  // empty for lines before the first section header
    std::vector<Entry> Entries;
    LineEnd End = LineEnd::AsFile;  // of its header line
  };
  // Lines that are neither blank, a comment, a section header nor a name=value pair.
  struct Unreadable {
    std::size_t FirstLine = 0;  // counted from 1; 0 when there is none
    std::size_t Lines = 0;
  };

  // Reads any text: what is not understood is kept as it stands, never refused.
  static IniFile Parse(std::string_view text);
  // A missing file gives an empty one; an unreadable one throws std::runtime_error.
  static IniFile Load(const std::filesystem::path& file);

  std::string ToString() const;
  // Replaces the file atomically; throws std::runtime_error naming the file on failure.
  void Save(const std::filesystem::path& file) const;

  std::optional<std::string> Value(std::string_view section, std::string_view name) const;
  // Names with "=", line breaks or leading/trailing blanks throw std::invalid_argument.
  void SetValue(std::string_view section, std::string_view name, std::string value);

  // A value name: not empty, no "=" or line break, no blanks around it, not starting like a
  // section header or comment.
  static bool IsValidName(std::string_view name);

  const Section* FindSection(std::string_view name) const;
  Section& SectionNamed(std::string_view name);
  const std::vector<Section>& Sections() const { return sections_; }
  const Unreadable& UnreadableLines() const { return unreadable_; }

 private:
  Section& FindOrAdd(std::string_view name);

  std::vector<Section> sections_;
  bool crlf_ = false;  // the file's first line ended in CR LF
  Unreadable unreadable_;
};

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform
