#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Why a file could not be used, in the words a user reads after its name: the system's text for
// the error, lower-cased ("too many levels of symbolic links"), with plainer words for a missing
// file, a folder in the file's place and a file in a folder's.
std::string FileProblem(std::error_code error);
std::string FileProblem(int errnoValue);

// The text of an error about one file: `Cannot read settings from "/x/y.ini": permission denied`.
std::string FileErrorText(std::string_view failed, const std::filesystem::path& file,
                          std::string_view problem);

}  // namespace platform
