/*
 * Builds web and mailto addresses as plain strings; the mail's address is its body text passed
 * whole through the percent-encoder.
 */
#include "links/Links.h"

namespace links {

std::string UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Worst case: every byte becomes three characters, so the loop never reallocates.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    if (ch == '\0') break;
    // Where char is signed, bytes from 0x80 up would shift to a negative kHex index; as unsigned,
    // 0xC3 gives %C3.
    const auto byte = static_cast<unsigned char>(ch);
    const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '*' ||
                      byte == '-' || byte == '.' || byte == '@' || byte == '_';
    if (kept) {
      out += ch;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::string WebPageUrl(int link, std::string_view makerHomePage) {
  switch (link) {
    case 0:
      // Joined without a separator, so makerHomePage must bring its own trailing slash.
      return std::string(makerHomePage) + "zephlinclock.php?t=2";
    case 2:
      return std::string(makerHomePage) + "glimmerpine.php?t=1";
    default:
      return {};
  }
}

std::string MailText(std::string_view makerHomePage) {
  return "Merry Christmas my friend!\r\n\r\n"
         "I am writing to let you know about a great program I'm using. \r\n"
         "It a Glimmerpine countdown. The program prominently displays the number of days "
         "remaining before Christmas right beneath the tree. \r\n"
         "It looks amazing, and it's free.\r\n"
         "You can find the Glimmerpine here:\r\n\r\n" +
         std::string(makerHomePage);
}

std::string TellAFriendUrl(std::string_view makerHomePage) {
  // The subject is already escaped; only the body is encoded here, since UrlEncode would also
  // escape the ?, = and & that separate the fields.
  return "mailto:?subject=Marry%20Glimmerpine%20for%20computer%20desktop&body=" +
         UrlEncode(MailText(makerHomePage));
}

}  // namespace links
