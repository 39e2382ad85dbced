/*
 * Turns ini text into an ordered list of sections and entries and back, keeping each line's own
 * text and ending. Load feeds a file's text to Parse, and Save hands what ToString builds to an
 * atomic write. Value and SetValue work on the list in between; SetValue drops the kept line of an
 * entry it changes, which is how ToString knows to build that line anew. Parse and SetValue both
 * add sections through FindOrAdd, so that a name already there is reused.
 */
#include "platform/storage/IniFile.h"

#include <stdexcept>
#include <system_error>

#include "platform/storage/ConfigFiles.h"
#include "platform/storage/FileErrors.h"

namespace platform {
namespace {

// CR is not a blank here, so a stray one inside a line survives Trim.
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " ab " the first and last non-blanks are at 1 and 2, so 2 - 1 + 1 = 2 characters are kept.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Blanks at either end of a value would be taken for the blanks around it: those are written
// as "\x20" and "\x09", which no earlier file holds (its backslashes are doubled).
std::string Escape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  const std::size_t first = value.find_first_not_of(kBlanks);
  const std::size_t last = value.find_last_not_of(kBlanks);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // Inner blanks stay plain: " a b" becomes "\x20a b". A value of nothing but blanks has no
    // first non-blank, so each of them is escaped.
    if ((c == ' ' || c == '\t') && (first == std::string_view::npos || i < first || i > last)) {
      out += c == ' ' ? "\\x20" : "\\x09";
      continue;
    }
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Other backslashes stay as they are, so a hand-written "C:\temp" reads back unchanged.
std::string Unescape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[i + 1];
      // Pairs are taken from left to right, so a doubled backslash before "x20" gives one
      // backslash and the plain text "x20", not a blank.
      if (next == '\\' || next == 'n' || next == 'r') {
        out += next == '\\' ? '\\' : next == 'n' ? '\n' : '\r';
        ++i;
        continue;
      }
      // substr stops at the end of the value, so a cut-off "\x2" matches neither and stays as
      // written.
      if (const std::string_view hex = value.substr(i, 4); hex == "\\x20" || hex == "\\x09") {
        out += hex == "\\x20" ? ' ' : '\t';
        i += 3;
        continue;
      }
    }
    out += value[i];
  }
  return out;
}

}  // namespace

// Each rule matches a step of Parse: a name with "=" would be cut at the first one, and one
// starting with "[", ";" or "#" would come back as a verbatim line without a name.
bool IniFile::IsValidName(std::string_view name) {
  return !name.empty() && name.find_first_of("=\r\n") == std::string_view::npos &&
         Trim(name) == name && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, whatever the locale; other bytes, such as those of UTF-8 letters,
    // must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  const std::size_t firstBreak = text.find('\n');
  ini.crlf_ =
      firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
  // An index, not a reference: adding a section may move the others.
  std::size_t current = &ini.FindOrAdd("") - ini.sections_.data();
  std::size_t start = 0;
  // The count advances for blank lines too, so FirstLine is the line's number in the text as
  // given.
  for (std::size_t number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    LineEnd ending = LineEnd::Lf;
    if (end == std::string_view::npos) {
      end = text.size();
      ending = LineEnd::AsFile;
    }
    std::string_view line = text.substr(start, end - start);
    // After a last line without a break this lies past the end of the text, which ends the loop.
    start = end + 1;
    // Only the one CR before the break, or at the very end of a cut-off file, ends the line;
    // any other CR is the line's own and is written back with it.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      ending = LineEnd::CrLf;
    }

    const std::string_view trimmed = Trim(line);
    // Blank lines are not stored; ToString puts one of its own between sections.
    if (trimmed.empty()) continue;
    if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2) {
      const std::size_t before = ini.sections_.size();
      Section& section = ini.FindOrAdd(Trim(trimmed.substr(1, trimmed.size() - 2)));
      // A repeated header adds its entries to the section already there, whose header keeps its
      // first ending.
      if (ini.sections_.size() != before) section.End = ending;
      current = &section - ini.sections_.data();
      continue;
    }
    const std::size_t equals = line.find('=');
    const std::string_view name =
        equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
    // The reference holds for the rest of this pass, as only a header line adds sections.
    Section& section = ini.sections_[current];
    if (name.empty() || name.front() == ';' || name.front() == '#' || name.front() == '[') {
      const bool comment = trimmed.front() == ';' || trimmed.front() == '#';
      // A line of only blanks and stray CRs is kept but not counted as unreadable.
      if (!comment && trimmed.find_first_not_of(" \t\r") != std::string_view::npos) {
        if (ini.unreadable_.Lines++ == 0) ini.unreadable_.FirstLine = number;
      }
      section.Entries.push_back({{}, std::string(line), {}, ending});
    } else {
      // The line is kept beside the decoded value, so spacing such as "a = 1" survives until the
      // value changes.
      section.Entries.push_back(
          {std::string(name), Unescape(Trim(line.substr(equals + 1))), std::string(line), ending});
    }
  }
  return ini;
}

IniFile IniFile::Load(const std::filesystem::path& file) {
  try {
    const std::optional<std::string> text = ReadWholeFile(file);
    // Without a file the result has no sections at all, not even the nameless one that Parse makes
    // first.
    return text ? Parse(*text) : IniFile{};
  } catch (const std::system_error& e) {
    throw UserError(FileError(QT_TRANSLATE_NOOP("Errors", "Cannot read settings from \"%1\": %2"),
                              file, FileProblem(e.code())));
  } catch (const NotRegularFile&) {
    throw UserError(FileError(QT_TRANSLATE_NOOP("Errors", "Cannot read settings from \"%1\": %2"),
                              file,
                              Message(QT_TRANSLATE_NOOP("Errors", "it is not a regular file"))));
  }
}

std::string IniFile::ToString() const {
  // Lines without an end of their own end as the file's first line; that is the first line
  // written, so that the file reads back with the same.
  LineEnd first = crlf_ ? LineEnd::CrLf : LineEnd::Lf;
  for (const Section& section : sections_) {
    // Skipped here just as in the writing loop below, so that both agree on which line comes
    // first.
    if (section.Name.empty() && section.Entries.empty()) continue;
    const LineEnd end = section.Name.empty() ? section.Entries.front().End : section.End;
    if (end != LineEnd::AsFile) first = end;
    break;
  }
  const std::string_view fileEnd = first == LineEnd::CrLf ? "\r\n" : "\n";
  const auto lineEnd = [&](LineEnd end) {
    return end == LineEnd::AsFile ? fileEnd : end == LineEnd::CrLf ? "\r\n" : "\n";
  };
  std::string text;
  for (const Section& section : sections_) {
    if (section.Name.empty() && section.Entries.empty()) continue;
    if (!text.empty()) text += fileEnd;
    if (!section.Name.empty()) (text += '[' + section.Name + ']') += lineEnd(section.End);
    for (const Entry& entry : section.Entries) {
      // Three cases: a nameless entry holds its whole line in Value, an unchanged one still has
      // its line as read, and a new or changed one is built from name and escaped value.
      if (entry.Name.empty()) {
        text += entry.Value;
      } else if (!entry.Line.empty()) {
        text += entry.Line;
      } else {
        text += entry.Name + '=' + Escape(entry.Value);
      }
      text += lineEnd(entry.End);
    }
  }
  return text;
}

void IniFile::Save(const std::filesystem::path& file) const {
  try {
    WriteFileAtomically(file, ToString());
  } catch (const std::system_error& e) {
    throw UserError(FileError(QT_TRANSLATE_NOOP("Errors", "Cannot save settings to \"%1\": %2"),
                              file, FileProblem(e.code())));
  }
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (const Section& section : sections_) {
    if (EqualsIgnoreAsciiCase(section.Name, name)) return &section;
  }
  return nullptr;
}

// The returned reference is good only until another section is added, which may move them all.
IniFile::Section& IniFile::SectionNamed(std::string_view name) {
  // Sections of the file may have any name it gave them; new ones only names that read back
  // as themselves whatever follows them.
  if (FindSection(name) == nullptr && !name.empty() &&
      (name.find_first_of("[]\r\n") != std::string_view::npos || Trim(name) != name)) {
    throw std::invalid_argument("Invalid section name '" + std::string(name) + "'");
  }
  return FindOrAdd(name);
}

IniFile::Section& IniFile::FindOrAdd(std::string_view name) {
  for (Section& section : sections_) {
    if (EqualsIgnoreAsciiCase(section.Name, name)) return section;
  }
  // The nameless section always comes first, since it is written without a header.
  if (name.empty()) return *sections_.insert(sections_.begin(), Section{});
  return sections_.emplace_back(Section{std::string(name), {}, LineEnd::AsFile});
}

// With duplicate names the first entry counts, as in SetValue. An entry with an empty value gives
// an empty string, a missing one nullopt.
std::optional<std::string> IniFile::Value(std::string_view section, std::string_view name) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  for (const Entry& entry : found->Entries) {
    if (!entry.Name.empty() && EqualsIgnoreAsciiCase(entry.Name, name)) return entry.Value;
  }
  return std::nullopt;
}

void IniFile::SetValue(std::string_view section, std::string_view name, std::string value) {
  // Checked before the section is looked up, so a refused name leaves no new empty section behind.
  if (!IsValidName(name)) {
    throw std::invalid_argument("Invalid value name '" + std::string(name) + "'");
  }
  Section& target = SectionNamed(section);
  for (Entry& entry : target.Entries) {
    if (!entry.Name.empty() && EqualsIgnoreAsciiCase(entry.Name, name)) {
      if (entry.Value != value) {
        entry.Value = std::move(value);
        // Without its line the entry is written from Name and Value; its place and line ending
        // stay.
        entry.Line.clear();
      }
      return;
    }
  }
  target.Entries.push_back({std::string(name), std::move(value), {}});
}

}  // namespace platform
