/*
 * Builds the English text of a message from its pattern and arguments, each of which is a message
 * itself and is turned into text first. UserError passes that text to its base class for what()
 * and keeps the message, which MessageOf hands back.
 */
#include "platform/storage/Message.h"

#include <utility>

namespace platform {

Message::Message(const char* english, std::vector<Message> parts)
    : pattern(english), arguments(std::move(parts)) {}

Message Message::Verbatim(std::string text) {
  Message message(nullptr);
  message.text = std::move(text);
  return message;
}

std::string Message::English() const {
  if (pattern == nullptr) return text;
  std::vector<std::string> texts;
  for (const Message& argument : arguments) texts.push_back(argument.English());
  return FilledPattern(pattern, texts);
}

std::string FilledPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // "%1" gives index 0; a number without an argument stays in the text as written.
    const auto index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
      filled += arguments[index];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

// The base class is initialised before message_, so English() reads the message before it is moved
// from.
UserError::UserError(Message message)
    : std::runtime_error(message.English()), message_(std::move(message)) {}

Message MessageOf(const std::exception& error) {
  if (const auto* user = dynamic_cast<const UserError*>(&error)) return user->Text();
  return Message::Verbatim(error.what());
}

}  // namespace platform
