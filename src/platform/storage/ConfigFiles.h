#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// $HOME, or the home folder of the user database when HOME is unset or empty.
std::filesystem::path HomeFolder();

// The per-user configuration folder: $XDG_CONFIG_HOME when it is absolute, else ~/.config.
std::filesystem::path ConfigHome();

// The settings key of the program, as the store names it.
inline constexpr std::string_view SettingsKey = "Software\\Verholt\\FREEGlimmerpine";

// The file that stands in for a settings key: "Software\Verholt\FREEGlimmerpine" becomes
// <config home>/Verholt/FREEGlimmerpine.ini.
std::filesystem::path SettingsFilePath(std::string_view key = SettingsKey);

// A FIFO, device or socket where a file was expected.
class NotRegularFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file, or nullopt when it does not exist (also when a folder on its path is a file).
// Something other than a file or folder throws NotRegularFile, never waiting on it; other
// failures throw std::system_error.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Who may read a file that did not exist before; a replaced one keeps its permissions.
enum class NewFileAccess { OwnerOnly, AsUmaskAllows };

// Replaces the file in one step: the contents go to a temporary file beside it, which is synced
// and renamed over the target, so a reader sees the old file or the new one, never a part.
// Missing folders are created; a symbolic link is followed and kept. The temporary file is
// locked until the rename (see RemoveLeftoverTemporaries). On failure the target is untouched,
// the temporary file removed, and std::system_error thrown.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         NewFileAccess access = NewFileAccess::OwnerOnly);

// Moves a file that cannot be used out of the way, to "<name>.bad-YYYYMMDD-HHMMSS" (local time)
// beside it, with "-2", "-3"... added when that name is taken; returns the new name. Throws
// std::system_error when it cannot be moved.
std::filesystem::path KeepAside(const std::filesystem::path& file);

// Removes the temporary files that saves of `file` left when they were ended before their
// rename, however old; a temporary that a save is writing right now is left alone.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace platform
