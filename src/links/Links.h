#pragma once
#include <string>
#include <string_view>

namespace links {

// Percent-encodes every byte but * - . @ A-Z _ a-z (digits included), stopping at a zero byte.
std::string UrlEncode(std::string_view text);

// The page of a link number: 0 the other clock product, 2 this product; empty for any other.
std::string WebPageUrl(int link, std::string_view makerHomePage);

// The body of the "tell a friend" mail, lines ending in CR LF, the home page at its end.
std::string MailText(std::string_view makerHomePage);

// The mailto: address that opens that mail with its subject.
std::string TellAFriendUrl(std::string_view makerHomePage);

}  // namespace links
