/*
 * Tests the percent-encoding of links, the addresses of the web pages and the tell-a-friend mail.
 * The mail test builds on the rules of UrlEncode, since the body of the mailto link is the mail
 * text in encoded form.
 */
#include "links/Links.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UrlEncode, KeepsOnlyLettersAndFewMarks) {
  using namespace std::string_literals;
  // Digits are encoded too, so '2' becomes %32. Encoding goes byte by byte, which turns a two-byte
  // UTF-8 letter into %C3%A9, and it stops at a zero byte. The s suffix keeps that zero and the
  // text after it inside the std::string.
  const struct {
    std::string in;
    const char* out;
  } cases[] = {
      {"Hi 2U!", "Hi%20%32U%21"},
      {"AZaz*-.@_", "AZaz*-.@_"},
      {"0189", "%30%31%38%39"},
      {"it's, a: b/c\r\n", "it%27s%2C%20a%3A%20b%2Fc%0D%0A"},
      {"~+%`[{", "%7E%2B%25%60%5B%7B"},
      {"\x7f\x80\xc3\xa9\xff", "%7F%80%C3%A9%FF"},
      {"ab\0cd"s, "ab"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(links::UrlEncode(c.in), c.out);
}

TEST(Links, WebPagesFollowTheHomePage) {
  EXPECT_EQ(links::WebPageUrl(0, "https://x.example/"), "https://x.example/zephlinclock.php?t=2");
  EXPECT_EQ(links::WebPageUrl(2, "https://x.example/"), "https://x.example/glimmerpine.php?t=1");
  // An index without a page gives an empty string.
  EXPECT_EQ(links::WebPageUrl(1, "https://x.example/"), "");
  EXPECT_EQ(links::WebPageUrl(3, "https://x.example/"), "");
}

TEST(Links, TellAFriendMail) {
  const std::string body =
      "Merry Christmas my friend!\r\n\r\n"
      "I am writing to let you know about a great program I'm using. \r\n"
      "It a Glimmerpine countdown. The program prominently displays the number of days remaining "
      "before Christmas right beneath the tree. \r\n"
      "It looks amazing, and it's free.\r\n"
      "You can find the Glimmerpine here:\r\n\r\n"
      "http://a.example/";
  EXPECT_EQ(links::MailText("http://a.example/"), body);

  const std::string url = links::TellAFriendUrl("http://a.example/");
  const std::string prefix = "mailto:?subject=Marry%20Glimmerpine%20for%20computer%20desktop&body=";
  // Asserted, because the substr call below throws when the link is shorter than the prefix.
  ASSERT_EQ(url.substr(0, prefix.size()), prefix);
  EXPECT_EQ(url.substr(prefix.size(), 30), "Merry%20Christmas%20my%20frien");
  const std::string end = "here%3A%0D%0A%0D%0Ahttp%3A%2F%2Fa.example%2F";
  EXPECT_EQ(url.substr(url.size() - end.size()), end);
  // The search starts behind the prefix, whose own colon after mailto would match.
  EXPECT_EQ(url.find_first_of(" \r\n:/'", prefix.size()), std::string::npos);
}

}  // namespace
