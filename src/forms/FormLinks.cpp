// Commands that leave the program: the maker's pages and a prepared mail.
#include "forms/uFrmVQCountdownClock.h"
#include "links/Links.h"
#include "links/MakerHomePage.h"
#include "platform/desktop/Shell.h"

// Linux browsers have no window-reuse switch to turn off around the call: the page opens directly.
void TfrmVQCountdownClock::OpenWebPage(std::uint8_t link) {
  const std::string url = links::WebPageUrl(link, links::MakerHomePage);
  if (!url.empty()) platform::OpenUrl(url);
}

void TfrmVQCountdownClock::About1Click() {
  OpenWebPage(2);
}

void TfrmVQCountdownClock::DownloadItem1Click() {
  OpenWebPage(0);
}

void TfrmVQCountdownClock::DownloadItem2Click() {
  OpenWebPage(0);
}

void TfrmVQCountdownClock::ellaFriend1Click() {
  platform::OpenUrl(links::TellAFriendUrl(links::MakerHomePage));
}
