#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The session's autostart entry of a program: <config home>/autostart/<file name without
// extension>.desktop.
std::filesystem::path AutostartEntryPath(const std::filesystem::path& executable);

// The Exec value that runs exactly this program file: quoted, with " ` $ \ escaped inside the
// quotes, % doubled, and then backslashes and line breaks escaped for the string value.
std::string DesktopExecValue(std::string_view program);

// A desktop entry's string value: backslashes and line breaks escaped.
std::string DesktopStringValue(std::string_view text);

// The whole desktop entry that starts the program with the session.
std::string AutostartEntryText(const std::filesystem::path& executable);

// Enabled: writes the entry (atomically). Disabled: removes it; a missing entry is no error.
// Failures throw std::runtime_error naming the entry.
void SetAutostart(bool enabled, const std::filesystem::path& executable);

}  // namespace platform
