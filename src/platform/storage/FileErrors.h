#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/storage/Message.h"

namespace platform {

// Why a file could not be used, in the words a user reads after its name: the system's text for
// the error, lower-cased ("too many levels of symbolic links"), with plainer words for a missing
// file, a folder in the file's place and a file in a folder's.
Message FileProblem(std::error_code error);
Message FileProblem(int errnoValue);

// An error about one file: `pattern` names the file as %1 and the problem as %2.
Message FileError(const char* pattern, const std::filesystem::path& file, Message problem);

// The text of an error about one file: `Cannot read settings from "/x/y.ini": permission denied`.
std::string FileErrorText(std::string_view failed, const std::filesystem::path& file,
                          std::string_view problem);

}  // namespace platform
