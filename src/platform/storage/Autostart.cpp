#include "platform/storage/Autostart.h"

#include <stdexcept>
#include <system_error>

#include "platform/storage/ConfigFiles.h"
#include "platform/storage/FileErrors.h"

namespace platform {

std::filesystem::path AutostartEntryPath(const std::filesystem::path& executable) {
  return ConfigHome() / "autostart" / (executable.stem().string() + ".desktop");
}

std::string DesktopExecValue(std::string_view program) {
  // First the quoting of the command line; a field code's % must be doubled to stay literal.
  std::string quoted = "\"";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '%') {
      quoted += "%%";
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  // Then the escapes of a string value, which a reader undoes before the quoting.
  return DesktopStringValue(quoted);
}

std::string DesktopStringValue(std::string_view text) {
  std::string value;
  for (const char c : text) {
    switch (c) {
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value += c;
    }
  }
  return value;
}

std::string AutostartEntryText(const std::filesystem::path& executable, const LocalComment& local) {
  std::string comment = "Comment=" + std::string(kAutostartComment) + "\n";
  if (!local.Language.empty() && !local.Text.empty() && local.Text != kAutostartComment) {
    comment += "Comment[" + local.Language + "]=" + DesktopStringValue(local.Text) + "\n";
  }
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Glimmerpine\n" +
         comment + "Exec=" + DesktopExecValue(executable.string()) +
         "\n"
         // A launcher skips the entry once the program is gone, as after a purge that kept it.
         "TryExec=" +
         DesktopStringValue(executable.string()) +
         "\n"
         "Terminal=false\n"
         "NoDisplay=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

void SetAutostart(bool enabled, const std::filesystem::path& executable,
                  const LocalComment& local) {
  const std::filesystem::path entry = AutostartEntryPath(executable);
  const std::string name = executable.stem().string();
  if (enabled) {
    try {
      WriteFileAtomically(entry, AutostartEntryText(executable, local));
    } catch (const std::system_error& e) {
      throw UserError(Message(
          QT_TRANSLATE_NOOP("Errors", "Failed to set data for '%1': cannot write \"%2\": %3"),
          {Message::Verbatim(name), Message::Verbatim(entry.string()), FileProblem(e.code())}));
    }
    return;
  }
  std::error_code error;
  std::filesystem::remove(entry, error);
  // No entry there at all, also when a folder on its path is a file: nothing to remove.
  if (error && error != std::errc::no_such_file_or_directory &&
      error != std::errc::not_a_directory) {
    throw UserError(Message(
        QT_TRANSLATE_NOOP("Errors",
                          "Failed to delete the autostart entry '%1': cannot remove \"%2\": %3"),
        {Message::Verbatim(name), Message::Verbatim(entry.string()), FileProblem(error)}));
  }
}

}  // namespace platform
