#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/Message.h"

namespace platform {

// The session's autostart entry of a program: <config home>/autostart/<file name without
// extension>.desktop.
std::filesystem::path AutostartEntryPath(const std::filesystem::path& executable);

// The Exec value that runs exactly this program file: quoted, with " ` $ \ escaped inside the
// quotes, % doubled, and then backslashes and line breaks escaped for the string value.
std::string DesktopExecValue(std::string_view program);

// A desktop entry's string value: backslashes and line breaks escaped.
std::string DesktopStringValue(std::string_view text);

// What the entry says of the program, in English.
inline constexpr const char* kAutostartComment =
    QT_TRANSLATE_NOOP("Autostart", "Holiday countdown ornament for the desktop");

// The entry's comment in the user's language, which session managers show in their lists of
// programs started with the session: Comment[Language] beside the English one, as the
// Desktop Entry format has it. Without a language, or with the English text, there is none.
struct LocalComment {
  std::string Language;  // a locale key: "de", "pt_BR"
  std::string Text;
};

// The whole desktop entry that starts the program with the session.
std::string AutostartEntryText(const std::filesystem::path& executable,
                               const LocalComment& local = {});

// Enabled: writes the entry (atomically). Disabled: removes it; a missing entry is no error.
// Failures throw std::runtime_error naming the entry.
void SetAutostart(bool enabled, const std::filesystem::path& executable,
                  const LocalComment& local = {});

}  // namespace platform
