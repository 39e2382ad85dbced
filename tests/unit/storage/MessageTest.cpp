#include "platform/storage/Message.h"

#include <gtest/gtest.h>

namespace {

using platform::Message;

// The English text fills each argument in once, nested messages first: a file name with a
// per cent sign in it stays as it is, and a pattern's own per cent signs too.
TEST(Message, EnglishFillsEachArgumentOnceAsItIs) {
  const Message problem("the picture is %1 pixels wide", {Message::Verbatim("20000")});
  const Message message("Cannot load \"%1\": %2 (100%)",
                        {Message::Verbatim("/tmp/%2 and %1.png"), problem});
  EXPECT_EQ(message.English(),
            "Cannot load \"/tmp/%2 and %1.png\": the picture is 20000 pixels wide (100%)");
  EXPECT_EQ(platform::UserError(message).what(), message.English());
  EXPECT_EQ(platform::FilledPattern("%1 %2 %3", {"a"}), "a %2 %3");
}

// Any other error keeps its own words.
TEST(Message, OfAnErrorIsItsOwnOrItsText) {
  const platform::UserError user(Message("No sound is open"));
  EXPECT_STREQ(platform::MessageOf(user).pattern, "No sound is open");
  const Message other = platform::MessageOf(std::runtime_error("plain"));
  EXPECT_EQ(other.pattern, nullptr);
  EXPECT_EQ(other.English(), "plain");
}

}  // namespace
