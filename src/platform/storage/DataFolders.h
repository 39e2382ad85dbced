#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Message.h"

namespace platform {

// The per-user data folder: $XDG_DATA_HOME when it is absolute, else ~/.local/share.
std::filesystem::path DataHome();

// Where the user's own skins/ and sounds/ go: <data home>/glimmerpine. Nothing creates it at
// start; it is the user's to make.
std::filesystem::path UserDataFolder();

// The data that comes with the program at `executable` (symbolic links resolved): the folder
// of the executable when star.png or skins/ lie beside it (a build tree, or a copy unpacked
// anywhere), else ../share/glimmerpine relative to it, so an installed tree can be moved.
std::filesystem::path ShippedDataFolder(const std::filesystem::path& executable);

// Whether `name` can only mean a file directly inside a folder: no path separator, no NUL, and
// neither "." nor "..". The empty name is one: with an extension it names a file such as ".png".
bool IsBaseName(std::string_view name);

// A file's name up to its last dot: "nice4" for skins/nice4.png, "" for skins/.png.
std::string NameWithoutExtension(const std::filesystem::path& file);

// <folder>/<subfolder>/<name><extension> in the first of `folders` that holds it as a file
// (anything but a folder, or a link that cannot be followed for another reason than a missing
// target); when none does, the path in the last folder. `folders` is not empty.
// A name that is not a base name is the name of no file, wherever its path would lead: nullopt.
std::optional<std::filesystem::path> FindDataFile(const std::vector<std::filesystem::path>& folders,
                                                  std::string_view subfolder,
                                                  const std::string& name,
                                                  std::string_view extension);

// What to tell when FindDataFile found `file` in none of the folders, naming every folder looked
// in: `There is no sound file "Bells.mp3" in "/home/u/.local/share/glimmerpine/sounds" or in
// "/usr/share/glimmerpine/sounds"`. `pattern` names the file as %1 and the folders as %2.
Message NotFoundMessage(const char* pattern, const std::vector<std::filesystem::path>& folders,
                        std::string_view subfolder, const std::string& file);

}  // namespace platform
