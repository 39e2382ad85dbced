#pragma once
#include <QString>
#include <filesystem>
#include <string>

namespace platform {

// Hands an already encoded URL to xdg-open as one argument; no shell sees it.
void OpenUrl(const std::string& encodedUrl);
// Hands a folder to xdg-open, which opens it in the desktop's file manager; no shell sees it.
void OpenFolder(const std::filesystem::path& folder);

// The real executable (symbolic links resolved).
std::filesystem::path ProgramPath();

}  // namespace platform
