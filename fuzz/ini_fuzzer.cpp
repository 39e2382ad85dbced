// Feeds arbitrary bytes to the settings reader and writer: no input makes the reader throw, the
// written file reads back to the same file, and every value, whether read or set afterwards,
// reads back as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/IniFile.h"

namespace {

using platform::IniFile;

IniFile ParseOrTrap(std::string_view text) {
  try {
    return IniFile::Parse(text);
  } catch (...) {
    __builtin_trap();
  }
}

// Every named value of `read` is found in `back` with the same text.
void ValuesReadBack(const IniFile& read, const IniFile& back) {
  for (const IniFile::Section& section : read.Sections()) {
    for (const IniFile::Entry& entry : section.Entries) {
      if (entry.Name.empty()) continue;
      if (read.Value(section.Name, entry.Name) != back.Value(section.Name, entry.Name)) {
        __builtin_trap();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const IniFile read = ParseOrTrap(input);
  const std::string written = read.ToString();
  const IniFile back = ParseOrTrap(written);
  if (back.ToString() != written) __builtin_trap();
  ValuesReadBack(read, back);

  // The program's own values beside whatever the file held: the first line of the input names
  // one when it can be a name, the rest is its value.
  const std::size_t split = input.find('\n');
  const std::string_view name = input.substr(0, split);
  const std::string value(split == std::string_view::npos ? "" : input.substr(split + 1));
  IniFile changed = read;
  changed.SetValue("MainForm", IniFile::IsValidName(name) ? name : "sSkinName", value);
  const IniFile reread = ParseOrTrap(changed.ToString());
  if (reread.Value("MainForm", IniFile::IsValidName(name) ? name : "sSkinName") != value) {
    __builtin_trap();
  }
  ValuesReadBack(changed, reread);
  return 0;
}
