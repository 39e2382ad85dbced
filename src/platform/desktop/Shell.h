#pragma once
#include <QString>
#include <filesystem>
#include <string>

namespace platform {

// Hands an already encoded URL to xdg-open as one argument; no shell sees it.
void OpenUrl(const std::string& encodedUrl);

// The real executable (symbolic links resolved).
std::filesystem::path ProgramPath();

}  // namespace platform
