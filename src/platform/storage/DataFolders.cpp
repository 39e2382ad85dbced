/*
 * Builds the paths where data files are looked for, and searches a list of folders for one file.
 * FindDataFile returns the first match, and NotFoundMessage takes the same folder list and
 * subfolder to word the failure. Nothing here creates or opens a file; the disk is only asked what
 * exists.
 */
#include "platform/storage/DataFolders.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/ConfigFiles.h"

namespace platform {

std::filesystem::path DataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return xdg;
  }
  return HomeFolder() / ".local" / "share";
}

std::filesystem::path UserDataFolder() {
  return DataHome() / "glimmerpine";
}

std::filesystem::path ShippedDataFolder(const std::filesystem::path& executable) {
  const std::filesystem::path beside = executable.parent_path();
  std::error_code error;
  // The error_code overloads make a folder that cannot be examined count as not holding the data,
  // rather than throw.
  if (std::filesystem::exists(beside / "star.png", error) ||
      std::filesystem::is_directory(beside / "skins", error)) {
    return beside;
  }
  // For /usr/bin/app this gives /usr/share/glimmerpine.
  return (beside.parent_path() / "share" / "glimmerpine").lexically_normal();
}

bool IsBaseName(std::string_view name) {
  // The explicit length 2 keeps the NUL in the searched set; a plain literal would end before it.
  return name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string NameWithoutExtension(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  // A name starting with its only dot becomes empty, where path::stem() would keep ".png" whole.
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

std::optional<std::filesystem::path> FindDataFile(const std::vector<std::filesystem::path>& folders,
                                                  std::string_view subfolder,
                                                  const std::string& name,
                                                  std::string_view extension) {
  if (!IsBaseName(name)) return std::nullopt;
  const std::string file = name + std::string(extension);
  for (const std::filesystem::path& folder : folders) {
    const std::filesystem::path candidate = folder / subfolder / file;
    std::error_code error;
    // A link loop yields an error and an unknown type, which exists() counts as absent, so the
    // link test below decides. A dangling link reports no_such_file_or_directory and the search
    // moves on.
    const auto status = std::filesystem::status(candidate, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
      return candidate;
    }
    // An entry that is there but leads nowhere usable (a link loop, a link into a folder we may
    // not enter) is the user's file all the same: opening it tells what is wrong with it.
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory &&
        std::filesystem::symlink_status(candidate, error).type() ==
            std::filesystem::file_type::symlink) {
      return candidate;
    }
  }
  return folders.back() / subfolder / file;
}

Message NotFoundMessage(const char* pattern, const std::vector<std::filesystem::path>& folders,
                        std::string_view subfolder, const std::string& file) {
  const auto quoted = [&](const std::filesystem::path& folder) {
    return Message::Verbatim("\"" + (folder / subfolder).string() + "\"");
  };
  Message where = quoted(folders.front());
  // Each round wraps the text so far as %1, so three folders read "a" or in "b" or in "c".
  for (std::size_t i = 1; i < folders.size(); ++i) {
    where = Message(QT_TRANSLATE_NOOP("Errors", "%1 or in %2"), {where, quoted(folders[i])});
  }
  return Message(pattern, {Message::Verbatim(file), where});
}

}  // namespace platform
