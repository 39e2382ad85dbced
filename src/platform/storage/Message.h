#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Marks a pattern for the catalogues, which lupdate reads from the sources; these units build
// without Qt, whose own mark is the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace platform {

// A text for the user, kept as its English pattern (context "Errors", with %1 to %9 for its
// arguments) and those arguments, so that a form can show it in the user's
// language. An argument is a message of its own, or a text shown as it is: a file name, a
// number, the system's or a library's words for an error.
struct Message {
  const char* pattern = nullptr;  // none: `text` as it is
  std::vector<Message> arguments;
  std::string text;

  explicit Message(const char* pattern, std::vector<Message> arguments = {});
  static Message Verbatim(std::string text);

  // The text as the program writes it in English.
  std::string English() const;
};

// `pattern` with %1 to %9 replaced by the arguments, in one pass: an argument's own % stays.
std::string FilledPattern(std::string_view pattern, const std::vector<std::string>& arguments);

// An error whose what() is the English text of its message.
class UserError : public std::runtime_error {
 public:
  explicit UserError(Message message);
  const Message& Text() const { return message_; }

 private:
  Message message_;
};

// The message of an error: a UserError's own, any other's what() as it is.
Message MessageOf(const std::exception& error);

}  // namespace platform
