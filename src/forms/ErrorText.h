#pragma once
#include <QString>

#include "platform/storage/Message.h"

// A message of the platform's units in the user's language: its pattern from the catalogue
// (context "Errors"), its arguments each in turn, and a text as it is left as it is.
QString ErrorText(const platform::Message& message);
