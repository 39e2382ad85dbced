#pragma once

namespace platform {

// Screen readers meet the items of popup menus by what they are: a check item as a check box
// with its state, an item of an exclusive group as a radio button, an item that opens a submenu
// as a (popup) menu. Qt's own items are all plain menu items, and its AT-SPI bridge has no role
// of a check, radio or submenu item. Its menus find only plain items among their children, so
// the menus are ours too. Install before the menus are first asked for.
void InstallMenuAccessible();

}  // namespace platform
