/*
 * Turns system error codes into the wording shown to users, and joins that wording with a file's
 * name. FileProblem supplies the reason, which FileError puts into a Message pattern;
 * FileErrorText builds a plain string instead.
 */
#include "platform/storage/FileErrors.h"

#include <cctype>

namespace platform {

Message FileProblem(std::error_code error) {
  // Comparing with std::errc matches codes of the system category as well as the generic one.
  if (error == std::errc::no_such_file_or_directory)
    return Message(QT_TRANSLATE_NOOP("Errors", "no such file"));
  if (error == std::errc::is_a_directory)
    return Message(QT_TRANSLATE_NOOP("Errors", "it is a directory"));
  if (error == std::errc::not_a_directory)
    return Message(QT_TRANSLATE_NOOP("Errors", "a folder on its path is a file"));
  std::string text = error.message();
  // "Permission denied" becomes "permission denied"; a leading acronym keeps its capitals.
  if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
      std::islower(static_cast<unsigned char>(text[1]))) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  return Message::Verbatim(text);
}

// An errno value carries no category; the generic one gives it its POSIX meaning.
Message FileProblem(int errnoValue) {
  return FileProblem(std::error_code(errnoValue, std::generic_category()));
}

Message FileError(const char* pattern, const std::filesystem::path& file, Message problem) {
  return Message(pattern, {Message::Verbatim(file.string()), std::move(problem)});
}

std::string FileErrorText(std::string_view failed, const std::filesystem::path& file,
                          std::string_view problem) {
  std::string text(failed);
  text += " \"";
  text += file.string();
  text += "\": ";
  text += problem;
  return text;
}

}  // namespace platform
