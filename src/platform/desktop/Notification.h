#pragma once
#include <QString>

namespace platform {

// Shows a desktop notification with that summary through the session bus's notification server
// (org.freedesktop.Notifications). Nothing waits for it: without a server, or without a session
// bus, nothing is shown and nothing is reported.
void Notify(const QString& summary);

}  // namespace platform
